// The hull whose picture and name the main screen shows, picked at random at start
// and again after each visit to a ship list.
//
// The random generator is seeded once at start: from the host setting HULLCAT_SEED
// when it is set (so that runs repeat, for tests and screenshots), else from the
// clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace hullcat {

// The hull shown is shell.shownHull (browse_state.h).

// The seed a HULLCAT_SEED value names (a decimal number from 0 to 4294967295), or
// nothing for a value that names none.
std::optional<uint32_t> SeedFromSetting(const std::string& value);

// Seeds the random generator with `seed`, or from the clock when there is none.
void SeedRandomGenerator(std::optional<uint32_t> seed);

// A random number from 1 to n, each as likely; 0 when n < 1.
int16_t RandomFromOneTo(int n);

// shell.shownHull := a random hull number from 1 to ships.hullCount.
void PickShownHull();

}  // namespace hullcat
