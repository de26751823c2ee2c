// The viewer's window: how rows are drawn (colours, underline, match bars, clearing),
// the band scroll of the 16-colour mode, and the keys, counts and clicks that move
// the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "graphics/text_trace.h"
#include "io/byte_stream.h"
#include "io/memory.h"
#include "support/fresh_state.h"
#include "support/scratch_dir.h"
#include "support/traced_text.h"
#include "support/ui_screen.h"
#include "ui/event_queue.h"
#include "ui/get_event.h"
#include "ui/group.h"
#include "ui/ui_state.h"
#include "ui/window_stack.h"
#include "viewer/text_search.h"
#include "viewer/text_view_window.h"

namespace hullcat {
namespace {

using Traced = test::TracedText;

// "line 1" .. "line n".
std::string NumberedLines(int n) {
  std::string bytes;
  for (int i = 1; i <= n; ++i)
    bytes += "line " + std::to_string(i) + (i < n ? "\n" : "");
  return bytes;
}

class ViewWindowTest : public test::FreshStateTest {
 protected:
  void SetUp() override {
    FreshStateTest::SetUp();
    ui = std::make_unique<test::UiScreen>(colors256);
    ui->LoadProgramFonts(std::string(HULLCAT_BUILD_DIR) + "/data/fonts");
    SetTextTraceFile(dir.File("trace0"));
  }
  void TearDown() override {
    SetTextTraceFile(std::nullopt);
    while (hullcat::ui.topWindow != nullptr)
      CloseWindow(0);
    ui.reset();
    document.Free();
    FreshStateTest::TearDown();
  }
  void Load(const std::string& bytes) {
    ASSERT_TRUE(document.Allocate());
    ByteStream stream(bytes);
    document.Load(stream);
  }
  TextViewWindow* Open() {
    auto* window = new TextViewWindow(document, key);
    OpenWindow(window, true);
    return window;
  }
  // Plays the keys, then ESC, through the event loop as the viewer runs it.
  void Play(const std::vector<int16_t>& keys) {
    for (int16_t k : keys)
      ui->devices().Key(k);
    ui->devices().Key(kbEsc);
    Event e;
    do {
      GetEvent(0, e);
    } while (!(e.kind == evCommand && e.code == cmCancel));
  }
  // The texts drawn since the last call.
  std::vector<Traced> TakeTrace() {
    const std::string current = dir.File("trace" + std::to_string(traces));
    SetTextTraceFile(dir.File("trace" + std::to_string(++traces)));
    return test::ReadTextTrace(current);
  }

  bool colors256 = true;
  std::unique_ptr<test::UiScreen> ui;
  test::ScratchDir dir;
  TextDocument document;
  std::string key;
  int traces = 0;
};

TEST_F(ViewWindowTest, RowsShowHeadingsBrightUnderlinedLinesUnderlinedAndTabsAtTheirStops) {
  Load("Title\n=====\nSub\n---\na\tb\n");
  Open();
  std::vector<Traced> rows;
  for (const Traced& t : TakeTrace())
    if (t.font == 1) rows.push_back(t);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].y, 0);
  EXPECT_EQ(rows[0].color, 15);
  EXPECT_EQ(rows[0].text, "Title");
  EXPECT_EQ(rows[1].y, 16);
  EXPECT_EQ(rows[1].color, 2);
  EXPECT_EQ(rows[1].text, "Sub");
  EXPECT_EQ(rows[2].y, 32);
  EXPECT_EQ(rows[2].text.find('b'), 8u);  // column 9
  // The underline runs under the three characters of "Sub" only; the heading has none.
  EXPECT_EQ(ui->at(0, 16 + 13), 2);
  EXPECT_EQ(ui->at(23, 16 + 13), 2);
  EXPECT_EQ(ui->at(24, 16 + 13), 0);
  EXPECT_EQ(ui->CountOther(0, 29, 23, 29, 2), 0);
  EXPECT_GT(ui->CountOther(0, 13, 39, 13, 15), 0);
}

TEST_F(ViewWindowTest, AShorterLineClearsWhatTheLongerOneLeft) {
  Load("a much longer first line\nx\n" + NumberedLines(40));
  auto* window = Open();
  EXPECT_GT(ui->CountOther(8, 0, 300, 15, 0), 0);
  window->ScrollTo(0, 2);  // row 0 now shows "x"
  EXPECT_EQ(ui->CountOther(8, 0, 639, 15, 0), 0);
  EXPECT_GT(ui->CountOther(0, 0, 7, 15, 0), 0);
}

TEST_F(ViewWindowTest, AMatchIsMarkedByARedBarUnderIt) {
  Load("xx abc yy\n");
  key = "abc";
  MarkMatches(document, key, 1);
  auto* window = Open();
  // Match column 4: the bar runs from 8 * 4 - 9 to 8 * 4 + 24 - 10 on rows 14 and 15.
  EXPECT_EQ(ui->at(23, 14), 4);
  EXPECT_EQ(ui->at(46, 15), 4);
  EXPECT_EQ(ui->at(22, 14), 0);
  EXPECT_EQ(ui->at(47, 15), 0);
  // Scrolled sideways by two, the bar goes with the text.
  window->ScrollTo(2, 1);
  EXPECT_EQ(ui->at(7, 14), 4);
  EXPECT_EQ(ui->at(30, 14), 4);
  EXPECT_EQ(ui->at(31, 14), 0);
}

TEST_F(ViewWindowTest, KeysAndCountsMoveTheView) {
  std::string wide(255, '.');
  for (int i = 0; i < 255; ++i)
    wide[i] = static_cast<char>('A' + i % 26);
  Load(wide + "\n" + NumberedLines(199));  // 200 lines, the last full page from 174
  struct Case {
    const char* name;
    std::vector<int16_t> keys;
    int top, left;
  };
  const Case cases[] = {
      {"5 0 %", {'5', '0', '%'}, 100, 0},
      {"1 2 G", {'1', '2', 'G'}, 12, 0},
      {"1 2 <", {'1', '2', '<'}, 12, 0},
      {"g alone is Home", {kbPgDn, kbRight, 'g'}, 1, 0},
      {"% alone goes to the top", {kbPgDn, '%'}, 1, 0},
      {"1 5 0 % is too much", {kbPgDn, '1', '5', '0', '%'}, 27, 0},
      {"End: the last full page", {kbEnd}, 174, 0},
      {">", {kbRight, '>'}, 174, 0},
      {"Ctrl-PgDn then Ctrl-Home", {kbCtrlPgDn, kbCtrlHome}, 1, 0},
      {"Space, PgDn, B", {kbSpace, kbPgDn, 'B'}, 27, 0},
      {"PgUp at the top", {kbPgUp}, 1, 0},
      {"3 Down", {'3', kbDown}, 4, 0},
      {"Down, Enter, Up, Backspace", {kbDown, kbDown, kbEnter, kbUp, kbBackspace}, 2, 0},
      {"the wheel", {kbWheelDown, kbWheelDown, kbWheelUp}, 2, 0},
      {"Right alone: 2", {kbRight}, 1, 2},
      {"2 0 0 Right stops at 170", {'2', '0', '0', kbRight}, 1, 170},
      {"1 0 Right, 3 Left", {'1', '0', kbRight, '3', kbLeft}, 1, 7},
      {"Left at the edge", {kbLeft}, 1, 0},
      {"Home goes back to column 0", {kbRight, kbHome}, 1, 0},
      {"End too", {kbRight, kbEnd}, 174, 0},
      {"G keeps the column", {kbRight, '9', 'G'}, 9, 2},
  };
  for (const Case& c : cases) {
    auto* window = Open();
    Play(c.keys);
    EXPECT_EQ(window->topLine, c.top) << c.name;
    EXPECT_EQ(window->leftColumn, c.left) << c.name;
    CloseWindow(0);
  }
}

TEST_F(ViewWindowTest, SideWaysTheRowShowsItsEightyColumnsFromTheLeftColumn) {
  std::string wide(255, '.');
  for (int i = 0; i < 255; ++i)
    wide[i] = static_cast<char>('!' + i % 90);
  Load(wide);
  auto* window = Open();
  TakeTrace();
  window->ScrollTo(170, 1);
  const std::vector<Traced> trace = TakeTrace();
  ASSERT_EQ(trace.size(), 1u);
  EXPECT_EQ(trace[0].text, wide.substr(170, 80));
}

TEST_F(ViewWindowTest, TenLinesCannotScroll) {
  Load(NumberedLines(10));
  auto* window = Open();
  Play({kbDown, kbPgDn, kbEnd, '5', 'G', kbWheelDown});
  EXPECT_EQ(window->topLine, 1);
}

TEST_F(ViewWindowTest, APressInTheLowerThirdScrollsDownWhileHeldAndTheUpperThirdUp) {
  Load(NumberedLines(100));
  auto* window = Open();
  // One click scrolls one line: the button acts on the press, not again on the release.
  ui->devices().Mouse(300, 400, mbLeft).Mouse(300, 400, 0);
  Play({});
  EXPECT_EQ(window->topLine, 2);
  ui->devices().Mouse(300, 400, mbLeft).Wait(5).Mouse(300, 400, 0);
  Play({});
  EXPECT_GT(window->topLine, 3);  // held: more than the one line of a click
  const int low = window->topLine;
  ui->devices().Mouse(300, 50, mbLeft).Mouse(300, 50, 0);
  Play({});
  EXPECT_EQ(window->topLine, low - 1);
  // The middle third does nothing.
  ui->devices().Mouse(300, 200, mbLeft).Mouse(300, 200, 0);
  Play({});
  EXPECT_EQ(window->topLine, low - 1);
}

TEST_F(ViewWindowTest, NGoesToTheNextMatchBelowTheTopLine) {
  Load(NumberedLines(100));
  key = "line 5";
  MarkMatches(document, key, 1);  // lines 5 and 50 to 59
  auto* window = Open();
  Play({'n'});
  EXPECT_EQ(window->topLine, 5);
  Play({'N'});
  EXPECT_EQ(window->topLine, 50);
  Play({'n'});
  EXPECT_EQ(window->topLine, 51);
  Play({kbEnd, 'n'});
  EXPECT_EQ(window->topLine, 74);
}

class ViewWindow16Test : public ViewWindowTest {
 protected:
  void SetUp() override {
    colors256 = false;
    ViewWindowTest::SetUp();
  }
};

// One line down or up moves the screen band and draws one row; the screen is then
// the same as drawn afresh.
TEST_F(ViewWindow16Test, OneLineMovesTheBandAndDrawsOneRow) {
  Load("Head\n====\n" + NumberedLines(30) + "\na long line that is longer than the others");
  key = "line 2";
  MarkMatches(document, key, 1);
  auto* window = Open();
  auto shotOf = [&]() {
    std::vector<uint8_t> pixels;
    for (int y = 0; y < 432; ++y)
      for (int x = 0; x < 640; ++x)
        pixels.push_back(ui->at(x, y));
    return pixels;
  };
  for (int line : {2, 3, 4, 5, 6, 5, 4}) {
    TakeTrace();
    const int before = window->topLine;
    window->ScrollTo(0, line);
    const std::vector<Traced> drawn = TakeTrace();
    ASSERT_EQ(drawn.size(), 1u) << before << " to " << line;
    EXPECT_EQ(drawn[0].y, line > before ? 16 * 26 : 0);
    const std::vector<uint8_t> scrolled = shotOf();
    std::fill(std::begin(window->rowWidths), std::end(window->rowWidths), 80);
    window->DrawRows();
    EXPECT_EQ(shotOf(), scrolled) << before << " to " << line;
  }
}

// Found by the heap sweep over the tour of the screens: with a little more memory
// than the viewer's tables take, its window came without the ESC button and the
// viewer could not be left. However little memory there is, a window is made with
// its way out or not at all.
TEST_F(ViewWindowTest, WithLittleMemoryTheWindowComesWithItsWayOutOrNotAtAll) {
  Load("text");
  const uint32_t inUse = HeapBytesInUse();
  int made = 0, refused = 0;
  for (uint32_t room = 0; room <= 3000; room += 16) {
    SetHeapLimit(inUse + room);
    TextViewWindow* window = MakeTextViewWindow(document, "");
    if (window == nullptr) {
      ++refused;
      continue;
    }
    ++made;
    EXPECT_NE(FindChild(window, cmCancel), nullptr) << room;
    delete window;
  }
  SetHeapLimit(kDefaultHeapLimit);
  EXPECT_GT(made, 0);
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace hullcat
