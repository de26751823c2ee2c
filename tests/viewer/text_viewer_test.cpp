// The whole viewer as the main screen runs it: where it finds the file, the
// messages of a file that does not open or does not fit, the search through the
// search box, and leaving it with its image kept until the next window.
#include "viewer/text_viewer.h"
#include "ui/ui_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "io/memory.h"
#include "support/dialog_screen.h"
#include "support/fresh_state.h"
#include "support/injected_fault.h"
#include "support/scratch_dir.h"
#include "ui/window_stack.h"
#include "util/program_settings.h"
#include "viewer/viewer_state.h"

namespace hullcat {
namespace {

std::string NumberedLines(int n) {
  std::string bytes;
  for (int i = 1; i <= n; ++i)
    bytes += "line " + std::to_string(i) + "\n";
  return bytes;
}

class TextViewerTest : public test::FreshStateTest {
 protected:
  void SetUp() override {
    FreshStateTest::SetUp();
    screen = std::make_unique<test::DialogScreen>();
  }
  void TearDown() override {
    screen.reset();
    FreshStateTest::TearDown();
  }
  test::ScriptedDevices& devices() { return screen->devices(); }
  void Keys(const std::vector<int16_t>& keys) {
    for (int16_t k : keys)
      devices().Key(k);
  }
  void Type(const std::string& text) {
    for (char c : text)
      devices().Key(static_cast<uint8_t>(c));
  }
  // The texts of the viewer's rows drawn, in order.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const test::TracedText& t : screen->TakeTrace())
      if (t.font == 1) rows.push_back(std::to_string(t.y / 16) + ":" + t.text);
    return rows;
  }
  // The viewer's first row as last drawn.
  std::string TopRow() {
    std::string top;
    for (const test::TracedText& t : screen->TakeTrace())
      if (t.font == 1 && t.y == 0) top = t.text;
    return top;
  }

  std::unique_ptr<test::DialogScreen> screen;
  test::ScratchDir dir;
};

TEST_F(TextViewerTest, AFileThatDoesNotOpenIsReported) {
  Keys({kbEnter});
  ViewTextFile(dir.File("missing.doc"));
  EXPECT_TRUE(screen->Find("Can't open file " + dir.File("missing.doc")));
  EXPECT_TRUE(screen->Find("Error"));
  EXPECT_TRUE(devices().ScriptDone());
  EXPECT_EQ(WindowCount(), 1);
}

TEST_F(TextViewerTest, APlainNameIsLookedForInTheGameDirectoryThenTheProgramDirectory) {
  const std::string game = dir.MakeDir("game") + "/";
  const std::string program = dir.MakeDir("program") + "/";
  settings.gameDirectory = game;
  settings.programDirectory = program;
  test::WriteFileBytes(program + "manual.doc", "from the program directory\n");
  Keys({kbEsc});
  ViewTextFile("manual.doc");
  EXPECT_EQ(TopRow(), "from the program directory");
  test::WriteFileBytes(game + "manual.doc", "from the game directory\n");
  Keys({kbEsc});
  ViewTextFile("manual.doc");
  EXPECT_EQ(TopRow(), "from the game directory");
  EXPECT_FALSE(devices().RanDry());
}

TEST_F(TextViewerTest, WithoutRoomForItsTablesTheViewerDoesNotOpen) {
  dir.Write("t.doc", "text\n");
  SetHeapLimit(HeapBytesInUse() + 19999);
  Keys({kbEsc});
  ViewTextFile(dir.File("t.doc"));
  EXPECT_FALSE(devices().ScriptDone());
  EXPECT_TRUE(screen->TakeTrace().empty());
  EXPECT_EQ(WindowCount(), 1);
}

TEST_F(TextViewerTest, MoreThan2000LinesAreCutAfterAMessage) {
  dir.Write("long.doc", NumberedLines(2001));
  Keys({kbEnter, kbEnd, kbEsc});
  ViewTextFile(dir.File("long.doc"));
  EXPECT_TRUE(screen->Find("File too long, truncated after 2000 lines."));
  const std::vector<std::string> rows = Rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.back(), "26:line 2000");
}

// A read the host failed ends the text where it stood, as the memory does, and says
// so: the last lines shown are not the end of the file.
TEST_F(TextViewerTest, AFailedReadIsReportedAndTheTextShownAsFarAsItWasRead) {
  // The first read of 128 bytes ends with lines 1 to 17 and the "l" of line 18.
  dir.Write("t.doc", NumberedLines(100));
  const test::InjectedFault fault(platform::FaultKind::kRead, 2);
  Keys({kbEnter, kbEnd, kbEsc});
  ViewTextFile(dir.File("t.doc"));
  EXPECT_TRUE(screen->Find("Read error, truncated after 18 lines."));
  const std::vector<std::string> rows = Rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.back(), "17:l");
}

TEST_F(TextViewerTest, ATextTheMemoryDoesNotHoldIsShownAsFarAsItWasRead) {
  std::string bytes;
  for (int i = 1; i <= 200; ++i)
    bytes += std::to_string(i) + std::string(200, 'x') + "\n";
  dir.Write("big.doc", bytes);
  SetHeapLimit(HeapBytesInUse() + 20000 + 12000);
  Keys({kbEnter, kbEsc});
  ViewTextFile(dir.File("big.doc"));
  std::optional<int> count;
  for (const test::TracedText& t : screen->TakeTrace()) {
    const std::string head = "Out of memory, truncated after ";
    if (t.text.rfind(head, 0) == 0 && t.text.size() > head.size() + 7 &&
        t.text.substr(t.text.size() - 7) == " lines.") {
      count = std::stoi(t.text.substr(head.size()));
    }
  }
  ASSERT_TRUE(count);
  EXPECT_GT(*count, 5);
  EXPECT_LT(*count, 60);
  EXPECT_TRUE(devices().ScriptDone());
  EXPECT_FALSE(devices().RanDry());
}

TEST_F(TextViewerTest, SearchWrapsToAMatchAboveTheTopLineAndMarksIt) {
  dir.Write("t.doc", "first\nthe abc line\n" + NumberedLines(100));
  Keys({kbPgDn, 'S'});
  Type("ABC");
  Keys({kbEnter, kbEsc});
  ViewTextFile(dir.File("t.doc"));
  EXPECT_TRUE(screen->Find("Enter Search Text:"));
  EXPECT_EQ(TopRow(), "the abc line");
  EXPECT_EQ(viewer.viewerSearchText, "ABC");
  // The image stays until the next window replaces it: a red bar under "abc".
  EXPECT_TRUE(ui.deferredClose);
  EXPECT_EQ(screen->at(8 * 5 - 9, 14), 4);
  EXPECT_EQ(screen->at(8 * 5 + 24 - 10, 15), 4);
}

TEST_F(TextViewerTest, TheSearchTextIsOfferedAgainAndATextNotFoundIsSaid) {
  dir.Write("t.doc", NumberedLines(100) + "zz here\n");
  viewer.viewerSearchText = "zz";
  Keys({KeyCode(0x4100), kbEnter});  // F7 offers "zz"; Enter searches for it
  Keys({'S', kbEsc});                // a cancelled search changes nothing
  Keys({'/'});
  Type("nowhere");
  Keys({kbEnter, kbEnter, kbEsc});
  ViewTextFile(dir.File("t.doc"));
  EXPECT_TRUE(screen->Find("zz"));
  EXPECT_TRUE(screen->Find("Search text not found."));
  EXPECT_TRUE(screen->Find("Search"));
  EXPECT_EQ(viewer.viewerSearchText, "nowhere");
  EXPECT_TRUE(devices().ScriptDone());
  EXPECT_FALSE(devices().RanDry());
}

// Searching again for the text just found steps on to the next match, also from a
// match on the last page (where the top line cannot reach it), and wraps to the
// first; the first search of the text keeps its rule (from the top line).
TEST_F(TextViewerTest, ARepeatedSearchStepsThroughEveryMatchAndWraps) {
  dir.Write("t.doc", "first\nabc one\n" + NumberedLines(30) + "abc two\n" + NumberedLines(60) +
                         "abc three\n" + NumberedLines(3));
  struct Case {
    int searches;
    const char* topRow;  // nullptr: the match is on the last page (72 to 97), in row 22
  };
  const Case cases[] = {{1, "abc one"}, {2, "abc two"}, {3, nullptr}, {4, "abc one"}};
  for (const Case& c : cases) {
    screen.reset();
    screen = std::make_unique<test::DialogScreen>();
    viewer.viewerSearchText.clear();
    Keys({'S'});
    Type("ABC");
    Keys({kbEnter});
    for (int i = 1; i < c.searches; ++i)
      Keys({'S', kbEnter});  // the box offers the text just found
    Keys({kbEsc});
    ViewTextFile(dir.File("t.doc"));
    const std::vector<std::string> rows = Rows();
    std::string top;
    for (const std::string& row : rows) {
      if (row.rfind("0:", 0) == 0) top = row.substr(2);
    }
    if (c.topRow != nullptr) {
      EXPECT_EQ(top, c.topRow) << c.searches << " searches";
    } else {
      EXPECT_NE(std::find(rows.begin(), rows.end(), "22:abc three"), rows.end())
          << c.searches << " searches";
    }
    EXPECT_TRUE(devices().ScriptDone()) << c.searches << " searches";
  }
}

TEST_F(TextViewerTest, TheLastPageShowsTheMatchFoundOnIt) {
  dir.Write("t.doc", NumberedLines(100) + "zz here\n");
  Keys({'S'});
  Type("ZZ");
  Keys({kbEnter, kbEsc});
  ViewTextFile(dir.File("t.doc"));
  // 102 lines: the last page starts at line 76 and shows the match in row 25.
  const std::vector<std::string> rows = Rows();
  EXPECT_NE(std::find(rows.begin(), rows.end(), "0:line 76"), rows.end());
  EXPECT_NE(std::find(rows.begin(), rows.end(), "25:zz here"), rows.end());
}

}  // namespace
}  // namespace hullcat
