#include <gtest/gtest.h>
#include <signal.h>

#include "support/program_runner.h"
#include "support/scratch_dir.h"

namespace hullcat::test {
namespace {

const std::string kProbe = POINTER_PROBE;

bool IsPng(const std::string& path) {
  return ReadFileBytes(path).compare(0, 8, "\x89PNG\r\n\x1a\n") == 0;
}

// The pointer lands where the script puts the host pointer (its tip, colour 0, is
// drawn there), buttons and the wheel are reported, typed text arrives in code page
// 437, and the end of the script closes the loop with ESC.
TEST(PointerE2e, TheScriptMovesClicksAndTypesAndThePointerFollows) {
  ScratchDir dir;
  dir.Write("input.txt", std::string("moveto 100 80\n"
                                     "shot first.png\n"
                                     "click 200 150\n"
                                     "click 5 400 right\n"
                                     "type H\xC3\xA9/\n"
                                     "wheel -1\n"
                                     "move 1000 -20\n"
                                     "shot edge.png\n"));
  RunOptions options;
  options.workingDirectory = dir.path();
  options.env = {{"HULLCAT_VIDEO", "headless"}, {"HULLCAT_INPUT", "input.txt"}};
  RunResult result = RunProgram(kProbe, {}, options);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out,
            "waiting\n"
            "mouse 100 80 buttons 0 wheel 0 host 100 80 tip 0\n"
            "mouse 200 150 buttons 1 wheel 0 host 200 150 tip 0\n"
            "mouse 200 150 buttons 0 wheel 0 host 200 150 tip 0\n"
            "mouse 5 400 buttons 2 wheel 0 host 5 400 tip 0\n"
            "mouse 5 400 buttons 0 wheel 0 host 5 400 tip 0\n"
            "key 0048\n"
            "key 0082\n"
            "key 002F\n"
            "mouse 5 400 buttons 0 wheel -1 host 5 400 tip 0\n"
            "mouse 639 380 buttons 0 wheel 0 host 639 380 tip 0\n"
            "key 001B\n"
            "done, asked to end\n");
  EXPECT_TRUE(IsPng(dir.File("first.png")));
  EXPECT_TRUE(IsPng(dir.File("edge.png")));
}

// A termination signal ends the waiting program the normal way.
TEST(PointerE2e, ATerminationSignalEndsTheWaitWithEsc) {
  for (int sig : {SIGTERM, SIGINT}) {
    RunOptions options;
    options.env = {{"HULLCAT_VIDEO", "sdl"}, {"SDL_VIDEODRIVER", "offscreen"}};
    options.signalOnOutput = "waiting\n";
    options.signal = sig;
    options.timeoutSeconds = 30;
    RunResult result = RunProgram(kProbe, {}, options);
    EXPECT_EQ(result.exitCode, 0) << sig << result.err;
    // Whether the first poll of the mouse came before the signal is the clock's
    // business; the end is not.
    const std::string end = "key 001B\ndone, asked to end\n";
    EXPECT_EQ(result.out.rfind("waiting\n", 0), 0u) << result.out;
    ASSERT_GE(result.out.size(), end.size()) << result.out;
    EXPECT_EQ(result.out.substr(result.out.size() - end.size()), end) << sig;
  }
}

// In a real SDL window under Xvfb, worked by xdotool: the program's pointer sits
// under the host pointer at the window's scale, stops at the edge the host pointer
// left by, and keys come through the host's text input.
TEST(PointerE2e, InARealWindowThePointerSitsUnderTheHostPointer) {
  RunOptions options;
  options.timeoutSeconds = 60;
  RunResult result =
      RunProgram("/bin/bash",
                 {std::string(HULLCAT_SOURCE_DIR) + "/tests/e2e/x11_pointer.sh", kProbe}, options);
  if (result.exitCode == 77) GTEST_SKIP() << "no Xvfb or xdotool";
  EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
  // The host pointer starts outside the window, so the first poll finds the mouse
  // where the driver starts it, in the middle of the screen.
  EXPECT_EQ(result.out,
            "waiting\n"
            "mouse 320 240 buttons 0 wheel 0 host 320 240 tip 0\n"
            "mouse 100 50 buttons 0 wheel 0 host 100 50 tip 0\n"
            "mouse 350 250 buttons 0 wheel 0 host 350 250 tip 0\n"
            "mouse 639 220 buttons 0 wheel 0 host 639 220 tip 0\n"
            "mouse 200 150 buttons 0 wheel 0 host 200 150 tip 0\n"
            "mouse 200 150 buttons 1 wheel 0 host 200 150 tip 0\n"
            "mouse 200 150 buttons 0 wheel 0 host 200 150 tip 0\n"

            "key 0061\n"
            "key 002F\n"
            "key 001B\n"
            "done\n");
}

}  // namespace
}  // namespace hullcat::test
