// Every subsystem back to the state the program starts in, so that a test does not
// depend on what ran before it. The unit tests' main (tests/unit_main.cpp) does it
// before every test; `FreshStateTest` also does it after one, for fixtures that
// would rather not leave anything behind. Fixtures need not patch globals by hand.
//
// Each subsystem has one reset function next to its state, holding the only copy of
// its defaults. A new subsystem adds its reset as one line to the list in
// fresh_state.cpp; new state inside a subsystem goes into that subsystem's reset.
#pragma once

#include <gtest/gtest.h>

#include "support/reset_all_state.h"

namespace hullcat::test {

class FreshStateTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllState(); }
  void TearDown() override { ResetAllState(); }
};

}  // namespace hullcat::test
