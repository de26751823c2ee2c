// Specimen pages of the user interface's views, built and opened on the window stack
// as a screen would: every button face in every state (the style sets 1 and 2 and
// the small set, captured and left-aligned forms), and a screen of windows and
// widgets — a frame window with a list box and its scroll bar, a popup list, a
// message-like frame with a button, the prefix box and the "Wait..." box.
#include <array>
#include <string>

#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/frames.h"
#include "graphics/text.h"
#include "showcase/page_registry.h"
#include "ui/frame_window.h"
#include "ui/input_state.h"
#include "ui/prefix_window.h"
#include "ui/ui_state.h"
#include "ui/wait_window.h"
#include "ui/widgets/button.h"
#include "ui/widgets/label.h"
#include "ui/widgets/list_box.h"
#include "ui/widgets/scroll_bar.h"
#include "ui/window_stack.h"

namespace hullcat::specimen {
namespace {

// A button drawn with a given button style set, whatever the built-in one is.
class StyledButton : public Button {
 public:
  StyledButton(int x, int y, int width, int height, const char* label, uint16_t state,
               uint8_t styleSet)
      : Button(0, x, y, width, height, label, state, 0), styleSet_(styleSet) {}
  void Draw() override {
    const uint8_t saved = ui.buttonStyleSet;
    ui.buttonStyleSet = styleSet_;
    Button::Draw();
    ui.buttonStyleSet = saved;
  }

 private:
  uint8_t styleSet_;
};

// A list of texts drawn the way the choice lists draw theirs: the list font on the
// window's grey, the cursor row white on black while the list is current.
class TextList : public ListBox {
 public:
  TextList(int x1, int y1, int x2, int rows, const char* const* texts, int items)
      : ListBox(x1, y1, x2, y1 + kListRowHeight * rows, 1), texts_(texts) {
    count = static_cast<int16_t>(items);
  }
  void DrawRows(int firstRow, int lastRow) override {
    pen.currentFont = kListFont;
    pen.textAlignH = pen.textAlignV = 0;
    for (int row = firstRow; row <= lastRow; ++row) {
      const int item = topItem + row;
      pen.drawColor = 0;
      pen.textBackColor = 2;
      if (item == current) {
        pen.drawColor = 15;
        if ((state & sfCurrent) != 0) pen.textBackColor = 0;
      }
      const std::string text = item <= count ? std::string(" ") + texts_[item - 1] : "";
      DrawTextField(left, top + kListRowHeight * row, right - left, text);
    }
    pen.currentFont = kDefaultFont;
    pen.textBackColor = kNoTextBackground;
  }

 private:
  const char* const* texts_;
};

constexpr std::array<uint16_t, 6> kStates = {
    0, bfPressed, sfDisabled, bfMarked, bfMarked | bfPressed, bfMarked | sfDisabled,
};
constexpr const char* kStateNames[] = {"normal", "pressed",    "disabled",
                                       "marked", "mk+pressed", "mk+disabled"};

struct ButtonRow {
  const char* name;
  int height;
  uint16_t extraState;
  uint8_t styleSet;
};
constexpr ButtonRow kButtonRows[] = {
    {"Set 1", 24, 0, 1},
    {"Set 1, captured", 24, sfCaptured, 1},
    {"Set 2", 24, 0, 2},
    {"Set 2, captured", 24, sfCaptured, 2},
    {"Small (set 0)", 14, 0, 1},
    {"Small, captured", 14, sfCaptured, 1},
    {"Left label", 24, bfLeftLabel, 1},
};

void ButtonFaces() {
  auto* window = new FrameWindow(0, 0, 639, 479, "Buttons: every face in every state", 81, 2);
  if (window == nullptr) return;
  constexpr int kFirstColumn = 132, kColumnStep = 84, kButtonWidth = 76;
  constexpr int kFirstRow = 64, kRowStep = 52;
  for (size_t c = 0; c < kStates.size(); ++c) {
    const int x = kFirstColumn + static_cast<int>(c) * kColumnStep;
    Insert(window, new Label(x, 36, x + kButtonWidth, kStateNames[c], kLabelListFont));
  }
  int y = kFirstRow;
  for (const ButtonRow& row : kButtonRows) {
    Insert(window, new Label(12, y + row.height / 2 - 5, 128, row.name, kLabelPlain));
    for (size_t c = 0; c < kStates.size(); ++c) {
      const int x = kFirstColumn + static_cast<int>(c) * kColumnStep;
      Insert(window,
             new StyledButton(x, y, kButtonWidth, row.height, "Sort",
                              static_cast<uint16_t>(kStates[c] | row.extraState), row.styleSet));
    }
    y += kRowStep;
  }
  Insert(window, new Label(12, 440, 620,
                           "In 16 colours every button, in 256 colours every small one has set 0.",
                           kLabelPlain));
  OpenWindow(window, true);
  // The picture stays; the window goes without a repaint.
  CloseWindow(0);
}

HULLCAT_SPECIMEN_PAGE("buttons", ButtonFaces, 2);

// A popup's plain window with its inside in the list's grey, so that the row of
// pixels below each 15-pixel text line is grey as well.
class PopupWindow : public Window {
 public:
  PopupWindow(int x1, int y1, int x2, int y2) : Window(x1, y1, x2, y2, 0) {}
  void Draw() override {
    FillRect(left + 4, top + 4, right - 4, bottom - 4, 2);
    Window::Draw();
  }
};

// The plain bordered window of a screen, its inside tiled like a panel.
class ScreenWindow : public Window {
 public:
  ScreenWindow() : Window(0, 0, 639, 479, 0) {}
  void Draw() override {
    TileRect(left + 4, top + 4, right - 4, bottom - 4, 1);
    Window::Draw();
  }
};

constexpr const char* kHullNames[] = {
    "Lantern Class Scout",
    "Mote Courier",
    "Quillfeather Frigate",
    "Brasswing Destroyer",
    "Harrow Light Cruiser",
    "Bellwether Freighter",
    "Ironvine Cruiser",
    "Tidewarden Carrier",
    "Cinder Gunboat",
    "Palisade Battleship",
    "Kestrel Interceptor",
    "Oxbow Transport",
    "Gallowglass Dreadnought",
    "Sable Minelayer",
    "Thistle Tug",
    "Corvid Stealth Frigate",
    "Foundry Starbase Tender",
    "Marrow Heavy Carrier",
    "Vesper Explorer",
    "Juniper Supply Ship",
};
constexpr const char* kSortNames[] = {"Name", "Hull number", "Armament", "Mass", "Fuel tank"};

void WindowsAndWidgets() {
  auto* screen = new ScreenWindow();
  if (screen == nullptr) return;
  OpenWindow(screen, true);

  // A frame window with a list of 20 hulls in 14 rows and its scroll bar.
  auto* frame = new FrameWindow(16, 16, 300, 420, "Hulls", 81, 2);
  auto* list = new TextList(28, 50, 266, 14, kHullNames, 20);
  if (frame != nullptr && list != nullptr) {
    list->state |= lfSunkenFrame;
    list->topItem = 4;
    list->current = 7;
    Insert(frame, list);
    Insert(frame, new ScrollBar(270, 49, 290, 274, 14, list));
    Insert(frame, new Label(28, 290, 290, "List box, sunken frame, scroll bar", kLabelPlain));
    Insert(frame, new Button(1, 28, 380, 80, 25, "OK", 0, 'O'));
    Insert(frame, new Button(2, 120, 380, 80, 25, "Cancel", 0, 'C'));
    Insert(frame, new Button(3, 212, 380, 76, 25, "Help", bfHelpButton, 0));
    MakeCurrent(list, frame);
  } else {
    delete list;
  }
  OpenWindow(frame, true);

  // A popup list under an anchor button, as the chooser shows its choices.
  auto* anchor = new Button(4, 420, 30, 110, 25, "Sort: Mass", bfPressed, 0);
  Insert(screen, anchor);
  auto* popup = new PopupWindow(350, 56, 530, 56 + 16 * 5 + 7);
  auto* choices = new TextList(354, 60, 526, 5, kSortNames, 5);
  if (popup != nullptr && choices != nullptr) {
    popup->state |= wfCloseOnOutsideClick;
    choices->state |= lfPopup;
    choices->current = 4;
    Insert(popup, choices);
    MakeCurrent(choices, popup);
  } else {
    delete choices;
  }
  OpenWindow(popup, true);

  // The prefix box with a product typed.
  ui.prefixArg = 15;
  auto* prefix = new PrefixWindow();
  if (prefix != nullptr) {
    prefix->op = '*';
    prefix->firstOperand = 5;
    prefix->secondOperand = 3;
    OpenWindow(prefix, true);
  }

  // A message-like frame with its button.
  auto* message = new FrameWindow(330, 330, 624, 464, "Error", 65, 2);
  if (message != nullptr) {
    Insert(message, new Label(350, 365, 604, "The frame of a message box", kLabelPlain));
    Insert(message, new Label(350, 385, 604, "with its OK button.", kLabelPlain));
    Insert(message, new Button(-3, 437, 424, 80, 25, "OK", 0, ' '));
  }
  OpenWindow(message, true);

  OpenWindow(new WaitWindow(), true);
  // The picture stays; the windows go without a repaint.
  while (ui.topWindow != nullptr)
    CloseWindow(0);
  ResetInputState();
}

HULLCAT_SPECIMEN_PAGE("windows", WindowsAndWidgets, 2);

}  // namespace
}  // namespace hullcat::specimen
