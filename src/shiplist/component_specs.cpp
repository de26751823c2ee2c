/*
 * Turns raw engine, beam and torpedo records into structures of names and numbers. The Decode
 * functions work on whatever record they are given and touch no shared state. The FiguresOf
 * functions check a component number, pick the record from `ships` and decode it anew on each
 * call, so nothing decoded is kept here.
 */
#include "shiplist/component_specs.h"

#include "shiplist/shiplist_state.h"
#include "util/bytes.h"
#include "util/strings.h"

namespace hullcat {

namespace {

std::string NameAt(const uint8_t* record) {
  return FieldToString(record, kComponentNameLength);
}

// The offsets are passed in because the layouts differ: the four costs start at byte 20 for
// engines and beams, but at 22 for torpedoes, where the price of one torpedo comes first.
ComponentCost CostAt(const uint8_t* record, int money, int tritanium, int duranium,
                     int molybdenum) {
  return {ReadU16(record + money), ReadU16(record + tritanium), ReadU16(record + duranium),
          ReadU16(record + molybdenum)};
}

}  // namespace

EngineFigures DecodeEngine(const EngineSpec& record) {
  const uint8_t* raw = record.raw;
  EngineFigures engine;
  engine.name = NameAt(raw + kEngineName);
  engine.cost = CostAt(raw, kEngineMoney, kEngineTritanium, kEngineDuranium, kEngineMolybdenum);
  engine.tech = ReadU16(raw + kEngineTech);
  for (int warp = 1; warp <= kWarpFactors; ++warp) {
    // Warp 1 is read at byte 30 and warp 9 at 30 + 8 * 4 = 62, which ends exactly at the record's
    // 66 bytes.
    engine.fuelUse[warp - 1] = ReadU32(raw + kEngineFuelUse + (warp - 1) * kFuelUseSize);
  }
  return engine;
}

BeamFigures DecodeBeam(const BeamSpec& record) {
  const uint8_t* raw = record.raw;
  BeamFigures beam;
  beam.name = NameAt(raw + kBeamName);
  beam.cost = CostAt(raw, kBeamMoney, kBeamTritanium, kBeamDuranium, kBeamMolybdenum);
  beam.mass = ReadU16(raw + kBeamMass);
  beam.tech = ReadU16(raw + kBeamTech);
  beam.killPower = ReadU16(raw + kBeamKillPower);
  beam.destructivePower = ReadU16(raw + kBeamDestructivePower);
  return beam;
}

TorpedoFigures DecodeTorpedo(const TorpedoSpec& record) {
  const uint8_t* raw = record.raw;
  TorpedoFigures torpedo;
  torpedo.name = NameAt(raw + kTorpedoName);
  torpedo.torpedoCost = ReadU16(raw + kTorpedoCost);
  torpedo.launcherCost =
      CostAt(raw, kTorpedoLauncherMoney, kTorpedoTritanium, kTorpedoDuranium, kTorpedoMolybdenum);
  torpedo.launcherMass = ReadU16(raw + kTorpedoLauncherMass);
  torpedo.tech = ReadU16(raw + kTorpedoTech);
  torpedo.killPower = ReadU16(raw + kTorpedoKillPower);
  torpedo.destructivePower = ReadU16(raw + kTorpedoDestructivePower);
  return torpedo;
}

EngineFigures EngineFiguresOf(int engine) {
  // The spec arrays have an unused entry 0, so 0 is refused like any number past the end.
  if (engine < 1 || engine > kEngineCount) return {};
  return DecodeEngine(ships.engineSpecs[engine]);
}

BeamFigures BeamFiguresOf(int beam) {
  if (beam < 1 || beam > kBeamCount) return {};
  return DecodeBeam(ships.beamSpecs[beam]);
}

TorpedoFigures TorpedoFiguresOf(int torpedo) {
  if (torpedo < 1 || torpedo > kTorpedoCount) return {};
  return DecodeTorpedo(ships.torpedoSpecs[torpedo]);
}

}  // namespace hullcat
