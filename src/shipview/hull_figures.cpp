/*
 * Works out a hull's derived figures from its record, mostly from the mass. Mine hit and priority
 * points choose between PHost options and built-in formulas by PHostConfigPresent, while the fuel
 * figures use the options alone, an absent one counting as 0. The divisions are on integers, and
 * whether they round up, down or to nearest differs from formula to formula.
 */
#include "shipview/hull_figures.h"

#include "config/host_stores.h"
#include "util/strings.h"

namespace hullcat {

namespace {

// A word option of the PHost store; 0 when it is absent.
int32_t PHostOption(const char* name) {
  return OptionValue(name).value_or(0);
}

std::string Counted(int count, const char* one, const char* many) {
  if (count == 1) return std::string("1 ") + one;
  return IntToString(count) + " " + many;
}

}  // namespace

std::string WeaponsSummary(const HullSpec& hull) {
  const int beams = hull.Field(kHullBeams);
  const int bays = hull.Field(kHullFighterBays);
  const int launchers = hull.Field(kHullTorpedoLaunchers);
  const std::string beamPart = beams == 0 ? std::string() : Counted(beams, "beam", "beams");
  std::string second;
  // Bays win over launchers: 4 beams, 6 bays and 2 launchers read "4 beams, 6 fighter bays".
  if (bays != 0) {
    second = Counted(bays, "fighter bay", "fighter bays");
  } else if (launchers != 0) {
    second = Counted(launchers, "torp launcher", "torp launchers");
  }
  if (beamPart.empty() && second.empty()) return "none";
  if (beamPart.empty()) return second;
  if (second.empty()) return beamPart;
  return beamPart + ", " + second;
}

// Adding half the divisor rounds positive numbers to the nearest: 8 by 3 gives (8 + 1) / 3 = 3,
// where plain division gives 2.
int32_t RoundedDiv(int32_t a, int32_t b) {
  return (a + b / 2) / b;
}

int32_t MineHitPercent(const HullSpec& hull) {
  const int32_t mass = hull.Field(kHullMass);
  // Also keeps the division below from a zero mass.
  if (mass <= 0) return 100;
  // This branch truncates: an option of 100 and a mass of 150 give 10000 / 150 = 66. The result is
  // not capped, so a mass of 50 gives 200.
  if (PHostConfigPresent()) return PHostOption("minehitdamagefor100kt") * 100 / mass;
  return RoundedDiv(10000, mass + 1);
}

int16_t MassScaledValue(int which, const HullSpec& hull) {
  const char* option =
      which == kFuelPerTurn ? "fuelusageperturnfor100kt" : "fuelusageperfightfor100kt";
  // The 99 rounds a positive product up to whole kilotons: mass 150 with an option of 5 gives (750
  // + 99) / 100 = 8.
  const int32_t scaled = (hull.Field(kHullMass) * PHostOption(option) + 99) / 100;
  return static_cast<int16_t>(scaled);
}

std::string FuelPerTurnText(int32_t kilotons) {
  return IntToString(kilotons) + " kt/turn";
}

std::string FuelPerFightText(int32_t kilotons) {
  return IntToString(kilotons) + " kt/fight";
}

std::string FuelBurnText(const HullSpec& hull) {
  return FuelPerTurnText(MassScaledValue(kFuelPerTurn, hull)) + ", " +
         FuelPerFightText(MassScaledValue(kFuelPerFight, hull));
}

PriorityPoints HullPriorityPoints(const HullSpec& hull) {
  const int16_t mass = hull.Field(kHullMass);
  if (PHostConfigPresent()) {
    const int32_t m = mass;
    int32_t build = m * PHostOption("pbpcostper100kt") / 100;
    const int32_t minimum = PHostOption("pbpminimumcost");
    // The minimum is a floor: mass 130 at a cost of 50 gives 65, which a minimum of 80 raises to
    // 80.
    if (build < minimum) build = minimum;
    // The sum of two 16-bit options times the mass can pass 31 bits for extreme
    // values; the points are that product taken to 32 bits.
    const int64_t killPoints = static_cast<int64_t>(m) *
                                   (PHostOption("palaggressorpointsper10kt") +
                                    PHostOption("palaggressorkillpointsper10kt")) /
                                   10 +
                               PHostOption("palcombataggressor");
    const int32_t kill = static_cast<int32_t>(killPoints);
    const int32_t scrap = m * PHostOption("palrecyclingper10kt") / 10;
    return {build, kill, scrap};
  }
  // The built-in formulas work on 16-bit numbers.
  const int16_t build = static_cast<int16_t>(static_cast<int16_t>(mass + 49) / 50);
  // Truncates where the build points round up: mass 120 gives 169 / 50 = 3 to build and 1 + 1 = 2
  // to kill. Scrap is a flat 1.
  const int16_t kill = static_cast<int16_t>(mass / 100 + 1);
  return {build, kill, 1};
}

}  // namespace hullcat
