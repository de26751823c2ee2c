// The viewer's screen: 27 rows of 80 characters in the fixed font (rows of 16
// pixels from the top, y 0 to 431) over a panel with the scroll, search and ESC
// buttons. Clicks into the upper or lower third of the text scroll by a line, and
// keep scrolling while held.
//
// Each row remembers how many characters it drew, so that a shorter line clears
// only what the longer one left. Scrolling by one line without a sideways move
// moves the screen band and draws the one new row, in the 16-colour mode, where a
// full redraw costs most.
//
// Keys: Space/PgDn and B/PgUp page by 26 lines; Home and End (and their Ctrl forms,
// "<" and ">") go to the ends; G and "<" with a count go to that line, "%" with a
// count to that per cent of the text; Left and Right move sideways by the count
// (2 without); Up, Down, Backspace, Enter and the wheel scroll by the count (1
// without); S, F7 and "/" search, N and Shift-F7 go to the next match; ESC and Q
// leave. Digits type the count.
#pragma once

#include <cstdint>
#include <string>

#include "ui/command_ranges.h"
#include "ui/window.h"
#include "viewer/text_document.h"

namespace hullcat {

constexpr int kTextRows = 27;
constexpr int kTextRowHeight = 16;
constexpr int kTextCharWidth = 8;
constexpr int kTextColumns = 80;
constexpr int kPageLines = kTextRows - 1;
constexpr int kMaxLeftColumn = 170;

// Commands of the viewer's buttons and keys besides the framework's (cmCancel), in
// its range (ui/command_ranges.h).
enum class ViewerCommand : int16_t {
  kLineUp = 401,
  kLineDown = 402,
  kSearch = 403,
  kNextMatch = 404,
  kShowMatch = 405,  // arg: the line of the match
  kClickUp = 406,
  kClickDown = 407,
};
static_assert(InCommandRange(ViewerCommand::kLineUp, CommandRange::kViewer) &&
              InCommandRange(ViewerCommand::kClickDown, CommandRange::kViewer));

class TextViewWindow : public Window {
 public:
  // The window over the whole screen with its buttons, key table and digit trigger;
  // the document stays the caller's. `searchKey` is the text whose matches are
  // marked (its length gives the width of the marks).
  TextViewWindow(const TextDocument& document, const std::string& searchKey);

  // The panel, the buttons and every row.
  void Draw() override;
  bool HandleEvent(const Event& event, int pass) override;

  // Shows `line` at the top (at most the last full page, at least line 1) with
  // `column` characters scrolled off to the left (0 to 170).
  void ScrollTo(int column, int line);
  void DrawRows();
  void DrawRow(int row);

  int topLine = 1;
  int leftColumn = 0;
  uint8_t rowWidths[kTextRows] = {};

 private:
  bool HandleKey(int16_t key);
  void ScrollBandByOne(int line);

  const TextDocument& document_;
  const std::string& searchKey_;
};

// A new viewer window that can be left: nullptr when memory runs out before the
// window or its ESC button is made (a viewer without its way out would keep the
// user in it).
TextViewWindow* MakeTextViewWindow(const TextDocument& document, const std::string& searchKey);

}  // namespace hullcat
