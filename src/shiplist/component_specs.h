// The figures of the component records, decoded from the records as read
// (engspec.dat, beamspec.dat, torpspec.dat). After the 20-byte name every field is an
// unsigned little-endian number: 16 bits, but for the engines' fuel use, nine
// 32-bit numbers. A record that was never read, or one of a file too short to
// read, is all zero and decodes to an empty name and zero figures.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "shiplist/ship_list.h"

namespace hullcat {

// Byte offsets of the fields of an engine record.
enum EngineField : int {
  kEngineName = 0,
  kEngineMoney = 20,
  kEngineTritanium = 22,
  kEngineDuranium = 24,
  kEngineMolybdenum = 26,
  kEngineTech = 28,
  kEngineFuelUse = 30,  // warp 1 first, 32 bits each
};

// Byte offsets of the fields of a beam weapon record.
enum BeamField : int {
  kBeamName = 0,
  kBeamMoney = 20,
  kBeamTritanium = 22,
  kBeamDuranium = 24,
  kBeamMolybdenum = 26,
  kBeamMass = 28,
  kBeamTech = 30,
  kBeamKillPower = 32,
  kBeamDestructivePower = 34,
};

// Byte offsets of the fields of a torpedo system record: the price of one torpedo,
// then what one launcher costs and weighs.
enum TorpedoField : int {
  kTorpedoName = 0,
  kTorpedoCost = 20,
  kTorpedoLauncherMoney = 22,
  kTorpedoTritanium = 24,
  kTorpedoDuranium = 26,
  kTorpedoMolybdenum = 28,
  kTorpedoLauncherMass = 30,
  kTorpedoTech = 32,
  kTorpedoKillPower = 34,
  kTorpedoDestructivePower = 36,
};

constexpr int kWarpFactors = 9;  // fuel use is given for warp 1 to 9
constexpr int kFuelUseSize = 4;

static_assert(kEngineFuelUse + kWarpFactors * kFuelUseSize == kEngineRecordSize);
static_assert(kBeamDestructivePower + 2 == kBeamRecordSize);
static_assert(kTorpedoDestructivePower + 2 == kTorpedoRecordSize);

// Megacredits and kilotons of the three minerals.
struct ComponentCost {
  uint16_t money = 0;
  uint16_t tritanium = 0;
  uint16_t duranium = 0;
  uint16_t molybdenum = 0;
  bool operator==(const ComponentCost&) const = default;
};

struct EngineFigures {
  std::string name;
  ComponentCost cost;
  uint16_t tech = 0;
  std::array<uint32_t, kWarpFactors> fuelUse{};  // [warp - 1]
  bool operator==(const EngineFigures&) const = default;
};

struct BeamFigures {
  std::string name;
  ComponentCost cost;
  uint16_t mass = 0;  // kilotons
  uint16_t tech = 0;
  uint16_t killPower = 0;         // against crew
  uint16_t destructivePower = 0;  // against hull and shields
  bool operator==(const BeamFigures&) const = default;
};

struct TorpedoFigures {
  std::string name;
  uint16_t torpedoCost = 0;    // megacredits for one torpedo
  ComponentCost launcherCost;  // one launcher
  uint16_t launcherMass = 0;   // kilotons
  uint16_t tech = 0;
  uint16_t killPower = 0;
  uint16_t destructivePower = 0;
  bool operator==(const TorpedoFigures&) const = default;
};

EngineFigures DecodeEngine(const EngineSpec& record);
BeamFigures DecodeBeam(const BeamSpec& record);
TorpedoFigures DecodeTorpedo(const TorpedoSpec& record);

// The loaded engine 1..9, beam 1..10 or torpedo system 1..10 (ships.engineSpecs and
// the others); a number outside the range gives an empty name and zero figures.
EngineFigures EngineFiguresOf(int engine);
BeamFigures BeamFiguresOf(int beam);
TorpedoFigures TorpedoFiguresOf(int torpedo);

}  // namespace hullcat
