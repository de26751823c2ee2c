#include "platform/host/quit_request.h"

#include <gtest/gtest.h>
#include <signal.h>

#include "platform/host/console.h"

namespace hullcat::platform {
namespace {

class QuitSignalsTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearQuitRequest(); }
  void TearDown() override {
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
    ClearQuitRequest();
  }
};

TEST_F(QuitSignalsTest, ATerminationSignalAsksTheProgramToEnd) {
  for (int sig : {SIGTERM, SIGINT}) {
    ClearQuitRequest();
    InstallQuitSignals();
    raise(sig);
    EXPECT_TRUE(QuitRequested()) << sig;
    // The console's key reads answer ESC from then on, without reading.
    EXPECT_EQ(ConsoleReadKey(), 27) << sig;
  }
}

}  // namespace
}  // namespace hullcat::platform
