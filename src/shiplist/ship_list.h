// The ship list in memory: hulls, engines, beam weapons, torpedo systems, the
// truehull table, race names and the race mapping. One instance for the whole
// program, filled at start-up and read-only afterwards (only the short names are
// written once more by the short-name reader).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace hullcat {

// Byte offsets of the fields of a hull record; numeric fields are signed 16-bit.
enum HullField : int {
  kHullName = 0,
  kHullPictureNumber = 30,
  kHullPictureResource = 32,
  kHullTritanium = 34,
  kHullDuranium = 36,
  kHullMolybdenum = 38,
  kHullFuel = 40,
  kHullCrew = 42,
  kHullEngines = 44,
  kHullMass = 46,
  kHullTech = 48,
  kHullCargo = 50,
  kHullFighterBays = 52,
  kHullTorpedoLaunchers = 54,
  kHullBeams = 56,
  kHullMoney = 58,
};

constexpr int kHullNameLength = 30;
constexpr int kHullRecordSize = 60;
constexpr int kFirstHullNumberField = kHullTritanium;
constexpr int kLastHullNumberField = kHullMoney;

// One hull: 60 bytes, the same layout as a record of hullspec.dat.
struct HullSpec {
  uint8_t raw[kHullRecordSize];

  // The name by the name rule: up to the first NUL, trailing blanks and control
  // characters dropped.
  std::string Name() const;
  // The signed 16-bit field at a byte offset (an even offset from 30 to 58).
  int16_t Field(int offset) const;
  void SetField(int offset, int16_t value);
};
static_assert(sizeof(HullSpec) == kHullRecordSize);

constexpr int kEngineRecordSize = 66;
constexpr int kBeamRecordSize = 36;
constexpr int kTorpedoRecordSize = 38;
constexpr int kComponentNameLength = 20;

// Component records as read: the 20-byte name, then their figures (component_specs.h
// decodes them).
struct EngineSpec {
  uint8_t raw[kEngineRecordSize];
};
struct BeamSpec {
  uint8_t raw[kBeamRecordSize];
};
struct TorpedoSpec {
  uint8_t raw[kTorpedoRecordSize];
};

enum ComponentKind : int {
  kComponentBeam = 1,
  kComponentTorpedo = 2,
  kComponentEngine = 3,
  kComponentHull = 4,
};

constexpr int kMaxHulls = 220;
constexpr int kEngineCount = 9;
constexpr int kBeamCount = 10;
constexpr int kTorpedoCount = 10;
constexpr int kPlayerCount = 11;
constexpr int kTrueHullSlots = 20;
constexpr int kHullShortNameLength = 13;

// 11 players x 20 slots of hull numbers, 0 = empty. Index [player - 1][slot - 1].
using TrueHullTable = std::array<std::array<int16_t, kTrueHullSlots>, kPlayerCount>;

struct PlayerNames {
  std::string longName;   // at most 30 characters
  std::string shortName;  // at most 20
  std::string adjective;  // at most 12
};

// The ship list itself (hulls, components, truehull tables, player names) sits in
// `ships` (shiplist_state.h).

enum HostType : uint8_t { kHostPlain = 0, kHostSRace = 1, kHostPHost = 2 };

// Whether a hull number names a hull of the list (1..hullCount). Truehull slots
// and definition files may name others; the screens skip them.
bool IsValidHull(int hull);

// The hull's short name (at most 13 characters); empty before the hulls are loaded.
std::string HullShortName(int hull);
void SetHullShortName(int hull, const std::string& text);
bool HullShortNamesPresent();

// The name of beam, torpedo or engine `index`, or of hull `index` (at most 31
// characters); empty for any other kind or an index outside its range.
std::string ComponentName(int kind, int index);

}  // namespace hullcat
