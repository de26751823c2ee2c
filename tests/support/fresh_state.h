// Every subsystem back to the state the program starts in, so that a test does not
// depend on what ran before it. `FreshStateTest` does it before and after each test;
// fixtures derive from it instead of patching globals by hand.
//
// Each subsystem has one reset function next to its state, holding the only copy of
// its defaults. A new subsystem adds its reset as one line to the list in
// fresh_state.cpp; new state inside a subsystem goes into that subsystem's reset.
#pragma once

#include <gtest/gtest.h>

namespace hullcat::test {

void ResetAllState();

class FreshStateTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllState(); }
  void TearDown() override { ResetAllState(); }
};

}  // namespace hullcat::test
