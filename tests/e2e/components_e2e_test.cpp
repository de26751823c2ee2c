// The component screens in the whole program, headless with an input script and the
// built-in ship list: each list opened from the main screen (by its key or its
// button), walked with the keys, the wheel and a click, and left with ESC; and the
// same tour with heaps just above what the start-up needs, which ends cleanly or
// out of memory, never otherwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "e2e/hullcat_e2e.h"
#include "shell/command_line.h"
#include "support/traced_text.h"

namespace hullcat::test {
namespace {

const std::string kFarewell =
    std::string("Thank you for using Vantor.\n") + kRightsNoticeLine + "\n\n";

constexpr int kPanelNameX = 20, kPanelNameY = 235;

// Engines by their key: Down, End, Home, a click on the fifth row, the wheel; beam
// weapons by their button: PgDn, Up; torpedo systems by their key: End, PgUp; out.
const char kTour[] =
    "wait 2\n"
    "e\nwait 2\nDown\nEnd\nHome\nclick 100 138\nwheel 1\nwait 2\nEsc\nwait 2\n"
    "click 480 352\nwait 2\nPgDn\nUp\nwait 2\nEsc\nwait 2\n"
    "P\nwait 2\nEnd\nPgUp\nwait 2\nEsc\nwait 2\n"
    "Esc\n";

struct TourRun {
  RunResult result;
  std::vector<TracedText> drawn;
};

TourRun RunTour(const std::map<std::string, std::string>& env = {}) {
  ScratchDir side;
  side.Write("input.txt", std::string(kTour));
  RunOptions options;
  options.env = {{"HULLCAT_INPUT", side.File("input.txt")},
                 {"HULLCAT_TRACE", side.File("trace.txt")},
                 {"HULLCAT_SEED", "7"}};
  options.env.insert(env.begin(), env.end());
  options.workingDirectory = side.path();
  TourRun run;
  run.result = RunHullcat({"/t"}, options);
  run.drawn = ReadTextTrace(side.File("trace.txt"));
  return run;
}

// The screens in the order they were drawn: a title at (15, 15), and under each
// component title the names its panel showed, one after the other.
std::vector<std::string> Visits(const std::vector<TracedText>& drawn) {
  std::vector<std::string> visits;
  for (const TracedText& t : drawn) {
    if (t.x == 15 && t.y == 15) {
      if (visits.empty() || visits.back() != t.text) visits.push_back(t.text);
    } else if (t.x == kPanelNameX && t.y == kPanelNameY && !t.text.empty()) {
      visits.push_back("  " + t.text);
    }
  }
  return visits;
}

TEST(ComponentsE2e, EachListOpensWalksAndGoesBack) {
  const TourRun run = RunTour();
  EXPECT_EQ(run.result.exitCode, 0) << run.result.err;
  EXPECT_EQ(run.result.out, "Loading main data files...\n" + kFarewell);
  const std::vector<std::string> expected = {
      "Choose a race:",       "Engines:",         "  Pulse Thruster", "  Ion Sail",
      "  Zenith Drive",       "  Pulse Thruster", "  Vortex Drive",   "  Twin Vortex Drive",
      "Choose a race:",       "Beam Weapons:",    "  Spark Emitter",  "  Aurora Beam",
      "  Helix Cannon",       "Choose a race:",   "Torpedo Systems:", "  Needle Torpedo",
      "  Sunbreaker Torpedo", "  Needle Torpedo", "Choose a race:",
  };
  EXPECT_EQ(Visits(run.drawn), expected);
  // The Zenith Drive's chart: warp 9 labelled, its number beside its bar.
  const auto at = std::find_if(run.drawn.begin(), run.drawn.end(), [](const TracedText& t) {
    return t.text == "Zenith Drive" && t.y == kPanelNameY;
  });
  ASSERT_NE(at, run.drawn.end());
  bool warp9 = false, fuel9 = false;
  for (auto t = at; t != run.drawn.end() && !(t->text == "Pulse Thruster"); ++t) {
    warp9 = warp9 || (t->text == "Warp 9" && t->y == 411);
    fuel9 = fuel9 || (t->text == "7,155" && t->y == 411);
  }
  EXPECT_TRUE(warp9 && fuel9);
}

// The end of the script, or a quit step, on a component screen unwinds it as ESC
// does: exit code 0 and the farewell.
TEST(ComponentsE2e, EndingFromOutsideOnAComponentScreen) {
  for (const std::string script : {"wait 2\nb\nwait 2\nDown\n", "wait 2\np\nwait 2\nquit\nEsc\n"}) {
    ScratchDir side;
    side.Write("input.txt", script);
    RunOptions options;
    options.env = {{"HULLCAT_INPUT", side.File("input.txt")},
                   {"HULLCAT_TRACE", side.File("trace.txt")}};
    options.workingDirectory = side.path();
    const RunResult r = RunHullcat({"/t"}, options);
    const std::vector<TracedText> drawn = ReadTextTrace(side.File("trace.txt"));
    const bool opened = std::any_of(drawn.begin(), drawn.end(), [](const TracedText& t) {
      return t.text == "Beam Weapons:" || t.text == "Torpedo Systems:";
    });
    EXPECT_TRUE(opened) << script;
    EXPECT_EQ(r.exitCode, 0) << script << r.err;
    EXPECT_EQ(r.out, "Loading main data files...\n" + kFarewell) << script;
  }
}

enum class Outcome { kClean, kOutOfMemory, kOther };

Outcome TourOutcome(const RunResult& r) {
  if (r.timedOut || r.signal != 0 || r.err.find("Sanitizer") != std::string::npos)
    return Outcome::kOther;
  if (r.exitCode == 0 && r.out.ends_with(kFarewell)) return Outcome::kClean;
  if (r.exitCode == 1 && r.out.ends_with("\rFATAL: Out of memory\n")) return Outcome::kOutOfMemory;
  if (r.exitCode == 255 &&
      r.out.find("Unexpected Runtime Error 203 - Out of Memory - at ") != std::string::npos) {
    return Outcome::kOutOfMemory;
  }
  return Outcome::kOther;
}

TEST(ComponentsE2e, TheTourUnderSmallHeapsEndsCleanly) {
  // The smallest heap (to 1 KB) with which the start-up comes through.
  auto startsUp = [](uint32_t limit) {
    RunOptions options;
    options.env["HULLCAT_HEAP_LIMIT"] = std::to_string(limit);
    const RunResult r = RunHullcat({"/t"}, options);
    return r.exitCode == 0 && r.out.ends_with(kFarewell);
  };
  uint32_t low = 0, high = 8u * 1024 * 1024;
  ASSERT_TRUE(startsUp(high));
  while (high - low > 1024) {
    const uint32_t middle = low + (high - low) / 2;
    (startsUp(middle) ? high : low) = middle;
  }
  // Fine steps where the main screen's buttons and the screens' windows, lists and
  // buttons find room or do not, then well above.
  const uint32_t kAbove[] = {0, 32, 64, 96, 128, 160, 192, 224, 256, 512, 1024, 16000, 64000};
  std::vector<TourRun> runs(std::size(kAbove));
  std::vector<std::thread> pool;
  for (size_t i = 0; i < runs.size(); ++i) {
    pool.emplace_back([&, i] {
      runs[i] = RunTour({{"HULLCAT_HEAP_LIMIT", std::to_string(high + kAbove[i])}});
    });
  }
  for (std::thread& t : pool)
    t.join();
  for (size_t i = 0; i < runs.size(); ++i) {
    const RunResult& r = runs[i].result;
    EXPECT_NE(TourOutcome(r), Outcome::kOther) << "limit " << high + kAbove[i] << ": " << r.out
                                               << r.err << " (exit code " << r.exitCode << ")";
  }
  // With the largest of them every screen opens.
  const std::vector<std::string> visits = Visits(runs.back().drawn);
  EXPECT_EQ(TourOutcome(runs.back().result), Outcome::kClean);
  for (const char* title : {"Engines:", "Beam Weapons:", "Torpedo Systems:"})
    EXPECT_NE(std::find(visits.begin(), visits.end(), title), visits.end()) << title;
}

}  // namespace
}  // namespace hullcat::test
