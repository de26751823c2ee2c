/*
 * Builds and paints the screen on which a race and a sort order are picked, and lets go of it at
 * the end. BuildMainWindow fills a window with the buttons, the sort button group and the race
 * list, and records the window, group and list in the shared shell state. The query functions and
 * the closing code work from those pointers, so they also cope with a list or group that does not
 * exist. Button ids double as commands: the arithmetic here turns a sort mode into a button id and
 * a command back into a mode.
 */
#include "shell/main_window.h"

#include "graphics/draw_state.h"
#include "graphics/frames.h"
#include "graphics/picture.h"
#include "graphics/text.h"
#include "io/fatal_error.h"
#include "shell/browse_state.h"
#include "shell/shown_hull.h"
#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "shiplist/sort_modes.h"
#include "ui/event.h"
#include "ui/ui_state.h"
#include "ui/widgets/button.h"
#include "ui/window_stack.h"

namespace hullcat {

namespace {

constexpr uint8_t kTitleColor = 15;
constexpr uint8_t kTitleAccent = 2;
constexpr uint8_t kVersionColor = 2;
constexpr uint8_t kTintedPanelBase = 1;
enum Align : uint8_t { kLeft = 0, kCentre = 1, kRight = 2 };

// One pixel inside the sunken frame, whose corner is at (30, 260), so the picture does not paint
// over the frame's edge.
constexpr int kPictureX = 31, kPictureY = 261;

constexpr int kSortButtonX = 400, kSortButtonWidth = 160, kButtonHeight = 25;

// The component buttons in a panel of their own under the sort buttons, laid out as
// those are.
constexpr int kComponentPanelTop = 280, kComponentPanelBottom = 405;
constexpr int kComponentHeadingY = 285;
struct ComponentButton {
  MainCommand command;
  int kind;
  int y;
  const char* label;
  int16_t hotKey;
  const char* help;
};
constexpr ComponentButton kComponentButtons[] = {
    {MainCommand::kEnginesButton, kComponentEngine, 310, "E - Engines", 'E', "Show the engines"},
    {MainCommand::kBeamsButton, kComponentBeam, 340, "B - Beam Weapons", 'B',
     "Show the beam weapons"},
    {MainCommand::kTorpedoesButton, kComponentTorpedo, 370, "P - Torpedo Systems", 'P',
     "Show the torpedo systems"},
};

Button* MakeButton(int16_t id, int x, int y, int width, int height, const char* label,
                   uint16_t state, int16_t hotKey, const char* help) {
  auto* button = new Button(id, x, y, width, height, label, state, hotKey);
  if (button != nullptr && help != nullptr) button->SetHelpText(help);
  return button;
}

}  // namespace

MainWindow::MainWindow() : Window(0, 0, 639, 479, 0) {}

// Paints from back to front: panels, texts, frames and picture, then the children through
// Group::Draw, so that the buttons end up on top of their panels.
void MainWindow::Draw() {
  DrawPanel(0, 0, 639, 479);
  pen.pictureColorBase = kTintedPanelBase;
  DrawPanel(380, 10, 620, 80);
  DrawPanel(380, 110, 620, 270);
  DrawPanel(380, kComponentPanelTop, 620, kComponentPanelBottom);
  // The pen is shared by all drawing, so the base set for the three inner panels has to go back to
  // 0 before anything else is painted.
  pen.pictureColorBase = 0;

  pen.textAlignH = kCentre;
  pen.textAlignV = 0;
  pen.currentFont = kDefaultFont;
  pen.drawColor = kTitleColor;
  pen.textAccentColor = kTitleAccent;
  OutTextXY(500, 20, "ZENDRAS");
  OutTextXY(500, 50, "- Ship Specifications -");
  pen.textAlignH = kLeft;
  OutTextXY(15, 15, "Choose a race:");
  OutTextXY(390, 115, "Sort by...");
  OutTextXY(390, kComponentHeadingY, "Components...");
  // Checked once for both the name and the picture, because the hull number indexes
  // ships.hullSpecs. Without a valid hull both are left out and the picture frame stays empty.
  const bool hullShown = IsValidHull(shell.shownHull);
  pen.currentFont = kListFont;
  if (hullShown) OutTextXY(30, 360, ships.hullSpecs[shell.shownHull].Name());
  pen.drawColor = kVersionColor;
  // With right alignment x = 625 is where the text ends, not where it starts.
  pen.textAlignH = kRight;
  OutTextXY(625, 420, "Hullcat v1.1.20");
  pen.textAlignH = kLeft;
  pen.currentFont = kDefaultFont;

  DrawSunkenFrame(15, 49, 317, 242);
  DrawSunkenFrame(30, 260, 136, 354);
  if (hullShown) {
    DrawPictureResource(
        kPictureX, kPictureY,
        static_cast<uint16_t>(ships.hullSpecs[shell.shownHull].Field(kHullPictureResource)), true);
  }
  Group::Draw();
}

void BuildMainWindow() {
  auto* window = new MainWindow();
  // Without the window there is no screen to run; a missing widget only shows less.
  if (window == nullptr) FatalError("Out of memory");
  shell.mainWindow = window;
  Insert(window, MakeButton(cmOk, 15, 440, 150, kButtonHeight, "ENTER - View", 0, kbEnter,
                            "Show requested ship list"));
  Insert(window, MakeButton(cmCancel, 175, 440, 120, kButtonHeight, "ESC - Exit", 0, kbEsc,
                            "Exit Hullcat"));
  shell.sortGroup = new ButtonGroup(0, 0, 0, 0, 0);
  if (shell.sortGroup != nullptr) {
    for (const SortModeRow& row : SortModes()) {
      Insert(shell.sortGroup,
             MakeButton(SortButtonId(row.mode), kSortButtonX, row.buttonY, kSortButtonWidth,
                        kButtonHeight, row.label, bfLeftLabel, row.hotKey, nullptr));
    }
    Insert(window, shell.sortGroup);
  }
  // Comes after the group is filled and stored in shell: SetSortMode marks the button through
  // shell.sortGroup and reads the mode back from it.
  SetSortMode(kSortByName);
  for (const ComponentButton& b : kComponentButtons) {
    Insert(window, MakeButton(CommandId(b.command), kSortButtonX, b.y, kSortButtonWidth,
                              kButtonHeight, b.label, bfLeftLabel, b.hotKey, b.help));
  }
  shell.raceList = new RaceList(16, 50, 316, 242, CommandId(MainCommand::kRaceList));
  Insert(window, shell.raceList);
  if (shell.raceList != nullptr) MakeCurrent(shell.raceList, window);
  // The width and height lead from (30, 260) to (136, 354), the same rectangle as the sunken frame
  // around the picture.
  Insert(window, MakeButton(CommandId(MainCommand::kPictureArea), 30, 260, 106, 94, "", bfInvisible,
                            0, nullptr));
  Insert(window,
         MakeButton(cmHelp, 530, 440, 95, kButtonHeight, "H - Help", bfHelpButton, 'H', nullptr));
  // Opening draws the window, so it waits until the children are in and the sort mode is marked.
  OpenWindow(window, true);
}

int ChosenRaceItem() {
  return shell.raceList != nullptr ? shell.raceList->current : kAllShipsItem;
}

void SetChosenRaceItem(int item) {
  if (shell.raceList == nullptr) return;
  shell.raceList->current = static_cast<int16_t>(item);
  shell.raceList->AdjustTop();
}

// Mode 1 gives 101 - 1 + 1 = 101, mode 4 gives 104.
int16_t SortButtonId(int mode) {
  return static_cast<int16_t>(CommandId(MainCommand::kFirstSortButton) - 1 + mode);
}

int SortModeOfCommand(int16_t command) {
  if (command < CommandId(MainCommand::kFirstSortButton) ||
      command > CommandId(MainCommand::kLastSortButton)) {
    return 0;
  }
  const int mode = command - CommandId(MainCommand::kFirstSortButton) + 1;
  // The id range has room for more modes than have buttons, so being inside it is not enough.
  // Command 103 gives 103 - 101 + 1 = 3, which counts only if FindSortMode knows that mode.
  return FindSortMode(mode) != nullptr ? mode : 0;
}

// Searches the table the buttons are built from, so a new row there serves both.
int ComponentKindOfCommand(int16_t command) {
  for (const ComponentButton& b : kComponentButtons) {
    if (CommandId(b.command) == command) return b.kind;
  }
  return 0;
}

void SetSortMode(int mode) {
  if (shell.sortGroup != nullptr) {
    shell.sortGroup->SetValue(SortButtonId(mode));
    // Takes the mode from the value the group now holds, not from the argument, so the marked
    // button and the stored mode agree. Without a group the argument is stored unchecked.
    shell.sortMode = SortModeOfCommand(shell.sortGroup->value);
  } else {
    shell.sortMode = mode;
  }
}

void CloseMainWindow() {
  // CloseWindow is not told which window is meant, hence the comparison with the top window first.
  // The pointers are dropped in either case.
  if (shell.mainWindow != nullptr && ui.topWindow == shell.mainWindow) CloseWindow(0);
  ForgetMainWindow();
}

// Clears the pointers and deletes nothing. Afterwards ChosenRaceItem answers with all ships and
// SetChosenRaceItem does nothing.
void ForgetMainWindow() {
  shell.mainWindow = nullptr;
  shell.raceList = nullptr;
  shell.sortGroup = nullptr;
}

}  // namespace hullcat
