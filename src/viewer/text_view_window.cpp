/*
 * Draws a page of document lines and turns commands and keys into scrolling. HandleEvent takes the
 * commands and gives plain keys to HandleKey; their moves go through ScrollTo, which limits the
 * target and then either redraws the rows or hands a one-line step to ScrollBandByOne. topLine,
 * leftColumn and rowWidths describe what is on the screen, so a change to one of them has to go
 * together with the drawing. The match columns come from the document and must have been set by a
 * search before they mean anything here.
 */
#include "viewer/text_view_window.h"

#include <algorithm>

#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/frames.h"
#include "graphics/graphics_mode.h"
#include "graphics/text.h"
#include "ui/group.h"
#include "ui/input_state.h"
#include "ui/widgets/button.h"
#include "ui/widgets/digit_trigger.h"
#include "ui/widgets/key_table.h"
#include "ui/widgets/scroll_band.h"
#include "viewer/text_search.h"

namespace hullcat {

namespace {

constexpr int kScreenRight = 639;
constexpr int kScreenBottom = 479;
constexpr int kPanelTop = 432;
// The part moved by a one-line scroll is a row short of the text: 26 * 16 = 416 pixels, which
// leaves one row to draw.
constexpr int kBandRows = (kTextRows - 1) * kTextRowHeight;

constexpr uint8_t kTextColor = 2;
constexpr uint8_t kHeadingColor = 15;
constexpr uint8_t kBackColor = 0;
constexpr uint8_t kMatchColor = 4;
// Offsets within a 16-pixel row: the underline takes pixel row 13 and the match bar rows 14 and
// 15, so that one line can show both.
constexpr int kUnderlineDy = 13;
constexpr int kMatchBarDy = 14;

constexpr int16_t kbF7 = KeyCode(0x4100);
constexpr int16_t kbShiftF7 = KeyCode(0x5A00);

constexpr KeyCommand kViewerKeys[] = {{kbF7, CommandId(ViewerCommand::kSearch)},
                                      {'/', CommandId(ViewerCommand::kSearch)},
                                      {kbShiftF7, CommandId(ViewerCommand::kNextMatch)},
                                      {'N', CommandId(ViewerCommand::kNextMatch)},
                                      {kbUp, CommandId(ViewerCommand::kLineUp)},
                                      {kbDown, CommandId(ViewerCommand::kLineDown)},
                                      {kbWheelUp, CommandId(ViewerCommand::kLineUp)},
                                      {kbWheelDown, CommandId(ViewerCommand::kLineDown)},
                                      {'Q', cmCancel},
                                      {0, 0}};

// Invisible click areas over the upper and lower third of the text.
constexpr int kClickAreaHeight = 143;
// 288 + 143 = 431, the last pixel row above the panel.
constexpr int kLowerClickAreaTop = 288;

// Rows are drawn over the old text, so the characters need a background colour of their own;
// DrawRow clears only what lies to the right of them. The pen is shared, so EndRowText has to
// follow.
void BeginRowText() {
  pen.currentFont = kFixedFont;
  pen.textAlignH = 0;
  pen.textAlignV = 0;
  pen.textBackColor = kBackColor;
}

// Puts back the default font and no text background. The alignment and pen.drawColor stay as the
// row left them.
void EndRowText() {
  pen.currentFont = kDefaultFont;
  pen.textBackColor = kNoTextBackground;
}

}  // namespace

// Both arguments are kept as references and must outlive the window. A later change to the
// caller's search string therefore shows in the width of the marks without telling the window.
TextViewWindow::TextViewWindow(const TextDocument& document, const std::string& searchKey)
    : Window(0, 0, kScreenRight, kScreenBottom, 0), document_(document), searchKey_(searchKey) {
  struct ButtonPlace {
    int16_t id;
    int x, y, width, height;
    const char* label;
    uint16_t state;
    int16_t hotKey;
    const char* help;
  };
  static constexpr ButtonPlace kButtons[] = {
      {CommandId(ViewerCommand::kLineUp), 10, 442, 25, 25, "\x1E", bfActOnPress, kbBackspace,
       "Scroll up"},
      {CommandId(ViewerCommand::kLineDown), 40, 442, 25, 25, "\x1F", bfActOnPress, kbEnter,
       "Scroll down"},
      {CommandId(ViewerCommand::kClickDown), 0, kLowerClickAreaTop, kScreenRight, kClickAreaHeight,
       "", bfInvisible | bfActOnPress, 0, ""},
      {CommandId(ViewerCommand::kClickUp), 0, 0, kScreenRight, kClickAreaHeight, "",
       bfInvisible | bfActOnPress, 0, ""},
      {cmCancel, 585, 442, 44, 25, "ESC", 0, kbEsc, "Back to previous screen"},
      {CommandId(ViewerCommand::kSearch), 460, 442, 115, 25, "S - Search", 0, 'S',
       "Search for a piece of text"},
  };
  for (const ButtonPlace& place : kButtons) {
    auto* button = new Button(place.id, place.x, place.y, place.width, place.height, place.label,
                              place.state, place.hotKey);
    // A button that could not be made gets no help text. MakeTextViewWindow looks for the ESC
    // button afterwards.
    if (button != nullptr) button->SetHelpText(place.help);
    Insert(this, button);
  }
  Insert(this, new KeyTable(kViewerKeys));
  Insert(this, new DigitTrigger());
}

void TextViewWindow::Draw() {
  DrawPanel(0, kPanelTop, kScreenRight, kScreenBottom);
  Group::Draw();
  // What lies under the text is unknown here, so each row counts as 80 characters wide and DrawRow
  // clears all that the new text does not cover.
  std::fill(std::begin(rowWidths), std::end(rowWidths), kTextColumns);
  DrawRows();
}

void TextViewWindow::DrawRows() {
  for (int row = 0; row < kTextRows; ++row)
    DrawRow(row);
}

// Shows document line topLine + row, cut to the 80 characters from leftColumn on, and keeps the
// width drawn for the next call to compare with.
void TextViewWindow::DrawRow(int row) {
  const int line = topLine + row;
  std::string_view text = document_.Line(line);
  // A line that ends left of the view gives an empty row. The test also keeps substr from a start
  // beyond the end, which would throw.
  text = leftColumn < static_cast<int>(text.size()) ? text.substr(leftColumn) : std::string_view();
  text = text.substr(0, kTextColumns);
  const int width = static_cast<int>(text.size());
  const int y = row * kTextRowHeight;
  // A line of 30 characters over one of 50 clears from x 240 to 400 and leaves the rest of the row
  // alone.
  if (width < rowWidths[row]) {
    FillRect(kTextCharWidth * width, y, kTextCharWidth * rowWidths[row], y + kTextRowHeight - 1,
             kBackColor);
  }
  rowWidths[row] = static_cast<uint8_t>(width);
  // The old text is cleared by now, and an empty row gets neither underline nor match bar.
  if (width == 0) return;
  const LineMark mark = document_.Mark(line);
  pen.drawColor = mark == kHeadingLine ? kHeadingColor : kTextColor;
  BeginRowText();
  OutTextXY(0, y, text);
  EndRowText();
  if (mark == kUnderlinedLine) HLine(0, y + kUnderlineDy, kTextCharWidth * width - 1);
  if (const int column = document_.MatchColumn(line); column != 0) {
    // The match column counts from 1 and leftColumn from 0, so x is the right edge of the first
    // matched letter. For column 5, leftColumn 0 and a key of 3 letters, x is 40 and the bar runs
    // from 31 to 54.
    const int x = kTextCharWidth * (column - leftColumn);
    FillRect(x - 9, y + kMatchBarDy, x + kTextCharWidth * static_cast<int>(searchKey_.size()) - 10,
             y + kTextRowHeight - 1, kMatchColor);
  }
}

void TextViewWindow::ScrollTo(int column, int line) {
  line = std::min(line, document_.lineCount() - kPageLines);
  if (line <= 0) line = 1;
  column = std::clamp(column, 0, kMaxLeftColumn);
  // A leftColumn of -1 never equals the clamped column, so kShowMatch gets past this test and the
  // next one to a full redraw.
  if (column == leftColumn && line == topLine) return;
  if (column == leftColumn && !Uses256Colors() && (line == topLine + 1 || line == topLine - 1)) {
    ScrollBandByOne(line);
    return;
  }
  topLine = line;
  leftColumn = column;
  // A hidden window only keeps the new position; Draw shows it later.
  if ((state & sfVisible) == 0) return;
  HidePointer();
  std::fill(std::begin(rowWidths), std::end(rowWidths), kTextColumns);
  DrawRows();
}

void TextViewWindow::ScrollBandByOne(int line) {
  // Has to be read before topLine takes the new value, since the two are equal afterwards.
  const bool down = line > topLine;
  topLine = line;
  if ((state & sfVisible) == 0) return;
  HidePointer();
  if (down) {
    ScrollBandUp(0, kTextRowHeight, kScreenRight + 1, kBandRows);
    // The widths move along with the pixels. The last entry keeps its old value, against which
    // DrawRow then clears the bottom row.
    std::copy(rowWidths + 1, rowWidths + kTextRows, rowWidths);
    DrawRow(kTextRows - 1);
  } else {
    ScrollBandDown(0, 0, kScreenRight + 1, kBandRows);
    // Source and target overlap with the target higher up, so the copy runs from the end; a
    // forward copy could overwrite widths before reading them.
    std::copy_backward(rowWidths, rowWidths + kTextRows - 1, rowWidths + kTextRows);
    DrawRow(0);
  }
}

bool TextViewWindow::HandleEvent(const Event& event, int pass) {
  if (event.kind == evCommand) {
    const int count = std::max<int>(event.extra, 1);
    switch (event.code) {
      case CommandId(ViewerCommand::kLineUp):
        ScrollTo(leftColumn, topLine - count);
        return true;
      case CommandId(ViewerCommand::kLineDown):
        ScrollTo(leftColumn, topLine + count);
        return true;
      // The click areas move by one line and ignore event.extra, unlike the kLineUp and kLineDown
      // commands.
      case CommandId(ViewerCommand::kClickUp):
        ScrollTo(leftColumn, topLine - 1);
        return true;
      case CommandId(ViewerCommand::kClickDown):
        ScrollTo(leftColumn, topLine + 1);
        return true;
      // Relies on the marks of the last search and does not wrap: without a match below the top
      // line nothing moves, but the command still counts as handled.
      case CommandId(ViewerCommand::kNextMatch):
        if (const int line = NextMatchLine(document_, topLine); line != 0) {
          ScrollTo(ColumnShowingMatch(leftColumn, document_.MatchColumn(line)), line);
        }
        return true;
      case CommandId(ViewerCommand::kShowMatch): {
        // Worked out before leftColumn becomes -1, so that the sideways move starts from where the
        // view really is.
        const int column = ColumnShowingMatch(leftColumn, document_.MatchColumn(event.arg));
        leftColumn = -1;  // the marks changed everywhere: draw every row
        ScrollTo(column, event.arg);
        return true;
      }
      // kSearch and cmCancel end up here and go on to Window::HandleEvent; the modal loop in
      // text_viewer.cpp acts on them.
      default:
        break;
    }
  } else if (event.kind == evKey && HandleKey(event.code)) {
    return true;
  }
  return Window::HandleEvent(event, pass);
}

// Returns true for a key it used, so that HandleEvent passes on the others. TakePrefixArg is
// called just by the keys that have a use for the count.
bool TextViewWindow::HandleKey(int16_t key) {
  switch (key) {
    case kbSpace:
    case kbPgDn:
      ScrollTo(leftColumn, topLine + kPageLines);
      return true;
    case 'B':
    case 'b':
    case kbPgUp:
      ScrollTo(leftColumn, topLine - kPageLines);
      return true;
    case '%': {
      const int percent = TakePrefixArg();
      if (percent <= 100) ScrollTo(leftColumn, percent * document_.lineCount() / 100);
      return true;
    }
    case '<':
    case 'G':
    case 'g':
      if (const int line = TakePrefixArg(); line > 0) {
        // A count keeps the sideways position; without one the view also returns to the left edge.
        ScrollTo(leftColumn, line);
      } else {
        ScrollTo(0, 1);
      }
      return true;
    case kbHome:
    case kbCtrlHome:
    case kbCtrlPgUp:
      ScrollTo(0, 1);
      return true;
    case '>':
    case kbEnd:
    case kbCtrlEnd:
    case kbCtrlPgDn:
      // The last line is further than the view can go, so ScrollTo brings it back to the last full
      // page.
      ScrollTo(0, document_.lineCount());
      return true;
    case kbLeft:
    case kbRight: {
      int step = TakePrefixArg();
      if (step < 1) step = 2;
      ScrollTo(key == kbLeft ? leftColumn - step : leftColumn + step, topLine);
      return true;
    }
    default:
      return false;
  }
}

TextViewWindow* MakeTextViewWindow(const TextDocument& document, const std::string& searchKey) {
  auto* window = new TextViewWindow(document, searchKey);
  // The constructor cannot return a failure, so the ESC button is looked up by its command
  // afterwards. No other control is checked.
  if (window != nullptr && FindChild(window, cmCancel) == nullptr) {
    delete window;
    return nullptr;
  }
  return window;
}

}  // namespace hullcat
