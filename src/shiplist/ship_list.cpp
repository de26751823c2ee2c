#include "shiplist/ship_list.h"

#include <algorithm>
#include <cstring>

#include "util/bytes.h"
#include "util/strings.h"

namespace hullcat {

HullSpec* hullSpecs = nullptr;
int16_t hullCount = 0;
uint8_t hullClass[kMaxHulls + 1] = {};
EngineSpec engineSpecs[kEngineCount + 1] = {};
BeamSpec beamSpecs[kBeamCount + 1] = {};
TorpedoSpec torpedoSpecs[kTorpedoCount + 1] = {};
TrueHullTable trueHulls = {};
TrueHullTable loadedTrueHulls = {};
PlayerNames playerNames[kPlayerCount + 2];
int16_t playerRaceMap[kPlayerCount + 2] = {};
uint8_t hostType = kHostPlain;

namespace {

constexpr size_t kMaxComponentNameText = 31;

}  // namespace

std::string HullSpec::Name() const {
  return FieldToString(raw + kHullName, kHullNameLength);
}

int16_t HullSpec::Field(int offset) const {
  return ReadI16(raw + offset);
}

void HullSpec::SetField(int offset, int16_t value) {
  WriteI16(raw + offset, value);
}

bool IsValidHull(int hull) {
  return hullSpecs != nullptr && hull >= 1 && hull <= hullCount;
}

std::string ComponentName(int kind, int index) {
  const uint8_t* field = nullptr;
  size_t length = kComponentNameLength;
  switch (kind) {
    case kComponentBeam:
      if (index >= 1 && index <= kBeamCount) field = beamSpecs[index].raw;
      break;
    case kComponentTorpedo:
      if (index >= 1 && index <= kTorpedoCount) field = torpedoSpecs[index].raw;
      break;
    case kComponentEngine:
      if (index >= 1 && index <= kEngineCount) field = engineSpecs[index].raw;
      break;
    case kComponentHull:
      if (hullSpecs != nullptr && index >= 0 && index <= hullCount) {
        field = hullSpecs[index].raw;
        length = kHullNameLength;
      }
      break;
    default:
      break;
  }
  if (field == nullptr) return std::string();
  return CutString(FieldToString(field, length), kMaxComponentNameText);
}

}  // namespace hullcat
