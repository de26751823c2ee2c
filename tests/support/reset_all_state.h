// Every subsystem back to the state the program starts in (one reset per subsystem,
// listed in fresh_state.cpp). Apart from the test fixture, so that programs without
// the test framework (the fuzz targets) can start each input from the same state.
#pragma once

namespace hullcat::test {

void ResetAllState();

}  // namespace hullcat::test
