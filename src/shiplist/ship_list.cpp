/*
 * Gives access to the names and numbers inside the raw records held in `ships`. HullSpec reads and
 * writes its own bytes by field offset, while ComponentName finds the record for a kind and number
 * and extracts its name.
 */
#include "shiplist/ship_list.h"

#include <algorithm>
#include <cstring>

#include "shiplist/shiplist_state.h"
#include "util/bytes.h"
#include "util/strings.h"

namespace hullcat {

namespace {

constexpr size_t kMaxComponentNameText = 31;

}  // namespace

std::string HullSpec::Name() const {
  return FieldToString(raw + kHullName, kHullNameLength);
}

// The offset is used unchecked and must leave two bytes within the 60-byte record, so 58 is the
// last one possible.
int16_t HullSpec::Field(int offset) const {
  return ReadI16(raw + offset);
}

void HullSpec::SetField(int offset, int16_t value) {
  WriteI16(raw + offset, value);
}

bool IsValidHull(int hull) {
  // Hull 0, the custom hull, does not count as a hull of the list.
  return ships.hullSpecs != nullptr && hull >= 1 && hull <= ships.hullCount;
}

std::string ComponentName(int kind, int index) {
  // Stays null for an unknown kind or a number out of range, which then gives the empty name.
  const uint8_t* field = nullptr;
  size_t length = kComponentNameLength;
  switch (kind) {
    case kComponentBeam:
      if (index >= 1 && index <= kBeamCount) field = ships.beamSpecs[index].raw;
      break;
    case kComponentTorpedo:
      if (index >= 1 && index <= kTorpedoCount) field = ships.torpedoSpecs[index].raw;
      break;
    case kComponentEngine:
      if (index >= 1 && index <= kEngineCount) field = ships.engineSpecs[index].raw;
      break;
    case kComponentHull:
      // Index 0 is allowed for hulls only, since there it holds the custom hull.
      if (ships.hullSpecs != nullptr && index >= 0 && index <= ships.hullCount) {
        field = ships.hullSpecs[index].raw;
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
