/*
 * Maps function ids to names, descriptions and failure damage, and turns the text of a definition
 * file back into an id. One constant table, indexed by id, serves both directions, with
 * IsBasicFunction guarding the lookups by id. The answers on failure damage and on what the host
 * offers also depend on the loaded configuration, which is asked again on each call, so they can
 * change once a configuration is loaded.
 */
#include "hullfunc/basic_functions.h"

#include <cctype>
#include <cstdint>
#include <optional>
#include <vector>

#include "config/host_stores.h"
#include "util/strings.h"

namespace hullcat {

namespace {

// A row's position in the table is its id, so rows must keep their order and agree with
// BasicFunctionId. A missing row would still compile and leave null pointers at the end.
struct BasicFunction {
  const char* name;
  const char* description;
};

// "\xF8" is the degree sign of the display character set; the "F" after it is a
// separate literal so that it is not read as part of the escape.
constexpr BasicFunction kBasicFunctions[kBasicFunctionCount] = {
    {"Alchemy", "Alchemy: 9 Supplies -> 1 Tri + 1 Dur + 1 Mol"},
    {"Refinery", "Alchemy: 1 Mineral + 1 Supply -> 1 Fuel"},
    {"AdvancedRefinery", "Alchemy: 1 Mineral -> 1 Fuel"},
    {"HeatsTo50",
     "Heats planets to 50\xF8"
     "F"},
    {"CoolsTo50",
     "Cools planets to 50\xF8"
     "F"},
    {"HeatsTo100",
     "Heats planets to 100\xF8"
     "F"},
    {"Hyperdrive", "Experimental Hyperdrive"},
    {"Gravitonic", "Gravitonic Accelerators"},
    {"ScansAllWormholes", "Scans all wormholes in range"},
    {"Gambling", "Gambling"},
    {"AntiCloak", "De-cloaking Tachyon field"},
    {"ImperialAssault", "Imperial Assault"},
    {"Chunneling", "Chunneling"},
    {"Ramscoop", "Ramscoop"},
    {"FullBioscan", "Bioscanner (100% chance)"},
    {"AdvancedCloak", "Advanced Cloaking Device"},
    {"Cloak", "Cloaking Device"},
    {"Bioscan", "Bioscanner (20% chance)"},
    {"GloryDeviceLowDamage", "Glory Device (10% to own units)"},
    {"GloryDeviceHighDamage", "Glory Device (20% to own units)"},
    {"Unclonable", "Unclonable"},
    {"CloneOnce", "Clonable once"},
    {"Ungiveable", "Ungiveable"},
    {"GiveOnce", "Giveable once"},
    {"Level2Tow", "Level 2 Tractor Beam"},
    {"Tow", "Tractor Beam"},
    {"ChunnelSelf", "Chunneling: chunnels itself"},
    {"ChunnelOthers", "Chunneling: chunnels others"},
    {"ChunnelTarget", "Chunneling: chunnel target"},
    {"PlanetImmunity", "Immune to attacking planets"},
    {"OreCondenser", "Ore condenser"},
    {"Boarding", "Boarding"},
    {"AntiCloakImmunity", "Immune to Anti-Cloak ships"},
    {"Academy", "Crew Academy"},
    {"Repairs", "Can repair other ships"},
    {"FullWeaponry", "Full weaponry even if damaged"},
    {"HardenedEngines", "Hardened engines"},
    {"Commander", "Commander"},
    {"IonShield", "Ion shield"},
    {"HardenedCloak", "Hardened cloaking device"},
    {"AdvancedAntiCloak", "Advanced de-cloaking Tachyon field"},
};

// Imperial Assault needs an undamaged ship.
constexpr int kImperialAssaultFailDamage = 1;

// The leading decimal number of `text` (spaces and a sign allowed before the
// digits), or nothing when the text does not begin with one. Numbers too large for
// any id come back as a value outside 0 to 40.
std::optional<int64_t> LeadingNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ')
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // A sign without a digit is not a number, so such text goes on to the name search. The cast is
  // needed because isdigit is undefined for negative char values.
  if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
  constexpr int64_t kBeyondAnyId = 1000000;
  int64_t value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    // Once the value reaches 1000000, further digits are read but dropped, which prevents overflow
    // on long input. At most 999999 grows by one more digit, to 9999999, still far outside the
    // ids.
    if (value < kBeyondAnyId) value = value * 10 + (text[i] - '0');
  }
  return negative ? -value : value;
}

// Checks for the configuration first, so an option value is not consulted without one. A missing
// option also means the function never fails.
int PHostOptionOrNever(std::string_view option) {
  if (!PHostConfigPresent()) return kNeverFails;
  return OptionValue(option).value_or(kNeverFails);
}

}  // namespace

std::string BasicFunctionName(int id) {
  if (IsBasicFunction(id)) return kBasicFunctions[id].name;
  // Built by appending: GCC 12 warns falsely (-Wrestrict) about "<" + text.
  std::string unknown(1, '<');
  unknown += IntToString(id);
  unknown += '>';
  return unknown;
}

std::string BasicFunctionDescription(int id) {
  if (!IsBasicFunction(id)) return BasicFunctionName(id);
  return kBasicFunctions[id].description;
}

int FindBasicFunction(std::string_view text) {
  // A number settles the matter without a name search: "16abc" gives 16, while "41" and "-3" give
  // -1.
  if (auto number = LeadingNumber(text)) {
    return *number >= kFirstBasicFunction && *number <= kLastBasicFunction
               ? static_cast<int>(*number)
               : -1;
  }
  // Every name starts with the empty string, so without this check empty text would match id 0.
  if (text.empty()) return -1;
  const std::string wanted = UpperCaseText(text);
  // The names in upper case, made once: a definition file asks on every line.
  static const std::vector<std::string> kUpperNames = [] {
    std::vector<std::string> names;
    for (const auto& function : kBasicFunctions)
      names.push_back(UpperCaseText(function.name));
    return names;
  }();
  for (int id = kFirstBasicFunction; id <= kLastBasicFunction; ++id) {
    // The lowest matching id wins, so table order decides ambiguous prefixes: "chunnel" gives 12
    // (Chunneling), not 26 (ChunnelSelf), and "clo" gives 16 (Cloak), not 21 (CloneOnce).
    if (kUpperNames[static_cast<size_t>(id)].starts_with(wanted)) return id;
  }
  return -1;
}

int FunctionFailDamage(int id) {
  switch (id) {
    case kFunctionAdvancedCloak:
    case kFunctionCloak:
      // Unlike the options below, this one is read whether or not a PHost configuration is
      // present.
      return OptionValue("damagelevelforcloakfail").value_or(kNeverFails);
    case kFunctionAntiCloak:
    case kFunctionAdvancedAntiCloak:
      return PHostOptionOrNever("damagelevelforanticloakfail");
    case kFunctionHeatsTo50:
    case kFunctionCoolsTo50:
    case kFunctionHeatsTo100:
      return PHostOptionOrNever("damagelevelforterraformfail");
    case kFunctionHyperdrive:
      return PHostOptionOrNever("damagelevelforhyperjumpfail");
    case kFunctionChunneling:
    case kFunctionChunnelSelf:
    case kFunctionChunnelOthers:
    case kFunctionChunnelTarget:
      return PHostOptionOrNever("damagelevelforchunnelfail");
    case kFunctionImperialAssault:
      // A fixed level that no option changes: 1 percent damage is already enough to stop it.
      return kImperialAssaultFailDamage;
    default:
      return kNeverFails;
  }
}

bool FunctionOfferedByHost(int id) {
  return id != kFunctionScansAllWormholes || PHostConfigPresent();
}

}  // namespace hullcat
