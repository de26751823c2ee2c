// The program in a real SDL window on a private X server (Xvfb), worked with xdotool
// as a user would: the window is titled "Hullcat", keys typed into it open a ship
// list, move in it and leave it, clicks at the window's scale choose a race and
// press a button, and the window's close request (WM_DELETE_WINDOW) ends the program
// with exit code 0 and the farewell.
#include <gtest/gtest.h>

#include <string>

#include "e2e/hullcat_e2e.h"
#include "shell/command_line.h"

namespace hullcat::test {
namespace {

#ifdef X11_CLOSE
TEST(WindowE2e, KeysClicksAndTheCloseRequestReachTheProgram) {
  RunOptions options;
  options.timeoutSeconds = 120;
  const RunResult r = RunProgram(
      "/bin/bash",
      {std::string(HULLCAT_SOURCE_DIR) + "/tests/e2e/x11_program.sh", kHullcatBinary, X11_CLOSE},
      options);
  if (r.exitCode == 77) GTEST_SKIP() << "Xvfb or xdotool is missing, or Xvfb did not start";
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(r.out, std::string("window Hullcat\n"
                               "main screen\n"
                               "list All Ships:\n"
                               "moved\n"
                               "main screen\n"
                               "race The Gryndal Hegemony\n"
                               "list Gryndal Ships:\n"
                               "exit 0\n"
                               "Loading main data files...\n"
                               "Thank you for using Vantor.\n") +
                       kRightsNoticeLine + "\n\n");
}
#endif

// The X server going away under the window (the desktop session ends) ends the
// program, as the window system's library ends its clients; it must not wait for
// ever on the lost connection while closing the window.
TEST(WindowE2e, TheProgramEndsWhenTheXServerGoesAway) {
  RunOptions options;
  options.timeoutSeconds = 60;
  const RunResult r = RunProgram(
      "/bin/bash",
      {std::string(HULLCAT_SOURCE_DIR) + "/tests/e2e/x11_server_gone.sh", kHullcatBinary}, options);
  if (r.exitCode == 77) GTEST_SKIP() << "Xvfb or xdotool is missing, or Xvfb did not start";
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(r.out.rfind("ended, exit ", 0), 0u) << r.out;
}

}  // namespace
}  // namespace hullcat::test
