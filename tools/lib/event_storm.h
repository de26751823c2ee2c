// Event storms: long random input scripts (the HULLCAT_INPUT format) for headless
// runs of the program. They press the keys the screens use and random others,
// type text, click and drag anywhere with every button, turn the wheel, move the
// pointer and wait. Nothing in a storm ends the program: there is no ESC key, no
// quit step, and no press, release or click on the main screen's exit button; the
// program ends when the script does. The same seed gives the same script on every
// machine.
#pragma once

#include <cstdint>
#include <string>

namespace hullcat::tools {

// A script of `events` steps (a drag counts as one, a typed text as one).
std::string EventStormScript(uint32_t seed, int events);

}  // namespace hullcat::tools
