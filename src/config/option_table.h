// The host options the program knows by name: for each its kind (how the value is
// written and which store holds it) and its slot (the byte offset of the value in
// that store). The packed name tree that the configuration reader searches is made
// from this table at build time.
#pragma once

#include <cstddef>
#include <cstdint>

namespace hullcat {

enum OptionKind : uint8_t {
  kOptionHostYesNo = 0,
  kOptionHostInteger = 1,
  kOptionHostInteger32 = 2,
  kOptionHostArray = 3,
  kOptionBuildQueue = 4,  // text of at most 5 characters
  kOptionGameName = 5,    // text of at most 21 characters
  kOptionLevelNames = 6,  // text of at most 255 characters
  kOptionPHostYesNo = 16,
  kOptionPHostInteger = 17,
  kOptionPHostInteger32 = 18,
  kOptionPHostArray = 19,
  kOptionCostList = 20,
  kOptionCombatYesNo = 32,
  kOptionCombatInteger = 33,
  kOptionCombatInteger32 = 34,
  kOptionIgnored = 49,       // recognised and counted, value not kept
  kOptionIgnoredStart = 50,  // the same
};

// Kinds by store: 0..3 the host table, 4..31 the PHost store (16..31 being the
// PHost-only options that make a configuration a PHost one), 32..47 the combat store.
constexpr uint8_t kLastPHostKind = 31;
constexpr uint8_t kLastCombatKind = 47;

struct OptionTableEntry {
  const char* name;  // lower case
  uint8_t kind;
  uint16_t slot;
};

extern const OptionTableEntry kOptionTable[];
extern const size_t kOptionCount;

}  // namespace hullcat
