/*
 * Runs a display probe and the hullcat program under different HULLCAT_VIDEO settings and judges
 * them by exit code, printed text and the screenshot they leave or do not leave. The probe tests
 * share one pattern: write the input script into a scratch directory, run headless with that
 * directory's paths in the environment, then look there for the picture. The last two tests start
 * hullcat itself where no window can open or the setting is unknown, and expect a message and exit
 * code 1.
 */
#include <gtest/gtest.h>

#include "e2e/hullcat_e2e.h"
#include "support/program_runner.h"
#include "support/scratch_dir.h"

namespace hullcat::test {
namespace {

const std::string kProbe = DISPLAY_PROBE;

bool IsPng(const std::string& path) {
  // A file shorter than the eight signature bytes, an empty one included, compares unequal, so no
  // length check is needed.
  return ReadFileBytes(path).compare(0, 8, "\x89PNG\r\n\x1a\n") == 0;
}

RunOptions Headless(const ScratchDir& dir) {
  RunOptions options;
  options.env = {{"HULLCAT_VIDEO", "headless"},
                 {"HULLCAT_SCREENSHOT", dir.File("shot.png")},
                 {"HULLCAT_INPUT", dir.File("input.txt")}};
  return options;
}

TEST(DisplayE2e, AHeadlessRunTakesScriptedInputAndLeavesAScreenshot) {
  ScratchDir dir;
  // The expected 325 235 is the pointer's start at 320 240 moved by 5 and -5.
  dir.Write("input.txt", std::string("wait 3\nAlt-I\nKP8\nmove 5 -5\npress left\nEsc\n"));
  RunResult result = RunProgram(kProbe, {"12", "100"}, Headless(dir));
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // The button stays held to the end; the marker that follows the mouse makes the
  // second frame.
  EXPECT_EQ(result.out,
            "key 1700\nkey 4800\nmouse 325 235 buttons 0 wheel 0\n"
            "mouse 325 235 buttons 1 wheel 0\nkey 011B\nmouse 325 235 buttons 1 wheel 0\n"
            "done, 2 frames\n");
  EXPECT_TRUE(IsPng(dir.File("shot.png")));
}

TEST(DisplayE2e, TheEndOfTheScriptEndsTheRun) {
  ScratchDir dir;
  // There is no Esc here, so the run has to stop because the script runs out.
  dir.Write("input.txt", std::string("a\n"));
  RunResult result = RunProgram(kProbe, {"vesa", "0"}, Headless(dir));
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "key 1E61\ndone, 1 frames\n");
  EXPECT_TRUE(IsPng(dir.File("shot.png")));
}

TEST(DisplayE2e, AFaultInGraphicsEndsWithoutTouchingTheDisplay) {
  ScratchDir dir;
  dir.Write("input.txt", std::string(""));
  RunResult result = RunProgram(kProbe, {"12", "0", "fault"}, Headless(dir));
  EXPECT_EQ(result.exitCode, 216);
  EXPECT_EQ(result.out.rfind("Runtime error 216 at ", 0), 0u) << result.out;
  EXPECT_FALSE(dir.Exists("shot.png"));
}

size_t Occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  // Searching on from at + 1 also counts overlapping matches.
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    count++;
  return count;
}

TEST(DisplayE2e, WithoutAWindowTheTitleIsNotShownAndTheGraphicsStartFailsAtOnce) {
  ProgramCopy program({"HULLCAT.RES", "title.vn"});
  RunOptions options;
  options.env = {{"HULLCAT_VIDEO", "sdl"},
                 {"DISPLAY", ""},
                 {"WAYLAND_DISPLAY", ""},
                 {"SDL_VIDEODRIVER", "hullcat-no-such-driver"}};
  // The first element spells out its type because the element type of the list cannot be deduced
  // from nested braces alone.
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {"/v"}, {"/t"}}) {
    const std::string what = arguments.empty() ? "no option" : arguments[0];
    RunResult r = program.Run(arguments, options);
    EXPECT_EQ(r.exitCode, 1) << what;
    // The loading line stands in for the title, so there is no wait for it.
    EXPECT_EQ(r.out.rfind("Loading main data files...", 0), 0u) << what << ": " << r.out;
    // Counting exactly one message also catches a start that is tried and reported twice.
    EXPECT_EQ(Occurrences(r.out, "FATAL: Can't initialize graphics mode.\n"), 1u) << what;
    EXPECT_EQ(Occurrences(r.err, "no window"), 1u) << what << ": " << r.err;
  }
}

TEST(DisplayE2e, AnUnknownVideoSettingStopsTheProgram) {
  RunOptions options;
  options.env = {{"HULLCAT_VIDEO", "vga"}};
  RunResult result = RunHullcat({"/?"}, options);
  EXPECT_EQ(result.exitCode, 1);
  // The usage text of /? ends with exit code 1 too, so only the output shows that the setting was
  // refused first.
  EXPECT_EQ(result.out, "HULLCAT_VIDEO must be sdl or headless, not 'vga'.\n");
}

}  // namespace
}  // namespace hullcat::test
