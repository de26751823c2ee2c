// The unit tests' main: every test starts from the state the program starts in,
// whatever ran before it, so that no test depends on the order of the tests.
#include <gtest/gtest.h>

#include "support/fresh_state.h"

namespace {

class FreshStateForEveryTest : public ::testing::EmptyTestEventListener {
  // Runs before the fixture of the test is made.
  void OnTestStart(const ::testing::TestInfo&) override { hullcat::test::ResetAllState(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStateForEveryTest);
  return RUN_ALL_TESTS();
}
