/*
 * Maps an option's kind and slot to its bit in the word of given options. The lookup is a linear
 * search that compares both values and ignores the name. Each bit stands in a single entry, so a
 * new entry needs a free bit of the 16-bit word as well as its own pair of kind and slot.
 */
#include "config/explicit_options.h"

#include "config/option_table.h"

namespace hullcat {

// Options are told apart by kind and slot, so both names of an alias pair
// (allowanonymousmessages and cpenablerumor, colonisttaxrate and racetaxrate) find
// the same entry.
const ExplicitOptionEntry kExplicitOptionTable[] = {
    {"darksenserange", kOptionHostInteger, 144, kSetDarkSenseRange},
    {"sensorrange", kOptionHostInteger, 156, kSetSensorRange},
    {"allowwebmines", kOptionHostYesNo, 152, kSetAllowWebMines},
    {"allowminefields", kOptionHostYesNo, 4, kSetAllowMinefields},
    {"webminedecayrate", kOptionHostInteger, 164, kSetWebMineDecayRate},
    {"minedecayrate", kOptionHostInteger, 166, kSetMineDecayRate},
    {"maximumwebminefieldradius", kOptionPHostInteger, 1614, kSetMaximumWebMinefieldRadius},
    {"maximumminefieldradius", kOptionHostInteger, 168, kSetMaximumMinefieldRadius},
    {"minescanrange", kOptionHostInteger, 182, kSetMineScanRange},
    {"allowanonymousmessages", kOptionPHostYesNo, 10, kSetAllowAnonymousMessages},
    {"allowplayermessages", kOptionPHostYesNo, 8, kSetAllowPlayerMessages},
    {"nativetaxrate", kOptionPHostArray, 102, kSetNativeTaxRate},
    {"colonisttaxrate", kOptionHostArray, 110, kSetColonistTaxRate},
    {"playerspecialmission", kOptionPHostArray, 1012, kSetPlayerSpecialMission},
    {"playerrace", kOptionPHostArray, 76, kSetPlayerRace},
};

// Computed here because the header declares the array without a size, so other files cannot apply
// sizeof to it.
const size_t kExplicitOptionCount = sizeof kExplicitOptionTable / sizeof kExplicitOptionTable[0];

uint16_t ExplicitOptionBit(uint8_t kind, uint16_t slot) {
  for (const ExplicitOptionEntry& e : kExplicitOptionTable) {
    if (e.kind == kind && e.slot == slot) return e.bit;
  }
  // Zero is harmless to callers: setting it with OR changes nothing, and OptionGiven(0) is false.
  return 0;
}

}  // namespace hullcat
