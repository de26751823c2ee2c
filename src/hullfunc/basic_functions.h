// The basic special functions the host knows: 41 of them, numbered 0 to 40. Each has
// the name the definition files use, the one-line description the screens show, the
// damage at which it stops working, and whether the loaded host offers it at all.
#pragma once

#include <string>
#include <string_view>

namespace hullcat {

constexpr int kBasicFunctionCount = 41;
constexpr int kFirstBasicFunction = 0;
constexpr int kLastBasicFunction = 40;

// The ids the program itself refers to.
enum BasicFunctionId : int {
  kFunctionHeatsTo50 = 3,
  kFunctionCoolsTo50 = 4,
  kFunctionHeatsTo100 = 5,
  kFunctionHyperdrive = 6,
  kFunctionScansAllWormholes = 8,
  kFunctionAntiCloak = 10,
  kFunctionImperialAssault = 11,
  kFunctionChunneling = 12,
  kFunctionAdvancedCloak = 15,
  kFunctionCloak = 16,
  kFunctionChunnelSelf = 26,
  kFunctionChunnelOthers = 27,
  kFunctionChunnelTarget = 28,
  kFunctionAdvancedAntiCloak = 40,
};

// Damage level returned for a function that never fails.
constexpr int kNeverFails = -1;

inline bool IsBasicFunction(int id) {
  return id >= kFirstBasicFunction && id <= kLastBasicFunction;
}

// The name of function `id` (at most 21 characters); for any other id "<" id ">".
std::string BasicFunctionName(int id);

// The description of function `id` in the display character set (the degree sign is
// character 248); for any other id the same text as BasicFunctionName.
std::string BasicFunctionDescription(int id);

// The function a definition file means by `text`: a leading decimal number (after
// optional spaces, with an optional sign) decides by itself, 0 to 40 being the id and
// anything else -1; otherwise the first function in id order whose name starts with
// the text, compared without regard to case. -1 when nothing matches, also for an
// empty text.
int FindBasicFunction(std::string_view text);

// The damage level (percent) from which the function no longer works, or
// kNeverFails. Functions governed by a PHost option never fail while no PHost
// configuration is loaded.
int FunctionFailDamage(int id);

// False only for ScansAllWormholes while no PHost configuration is loaded: the other
// hosts have no such scan, so function lists leave it out.
bool FunctionOfferedByHost(int id);

}  // namespace hullcat
