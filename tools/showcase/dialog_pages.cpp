// Specimen pages of the dialogs and the popup chooser, built as the program builds
// them and opened over a tiled screen with a few labels: a message box, a question
// box, an input box with text and its cursor, and two open popup choosers (one
// whose choices all fit, one with a scroll bar and a right-hand column).
#include <string>

#include "graphics/draw_state.h"
#include "graphics/frames.h"
#include "showcase/page_registry.h"
#include "ui/dialogs/choice_list.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/input_box.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/popup_chooser.h"
#include "ui/dialogs/question_box.h"
#include "ui/input_state.h"
#include "ui/ui_state.h"
#include "ui/widgets/button.h"
#include "ui/widgets/label.h"
#include "ui/window_stack.h"
#include "util/builtin_settings.h"
#include "util/program_settings.h"

namespace hullcat::specimen {
namespace {

// The screen under the dialogs: the plain bordered window, tiled like a panel, with
// a few lines of text so that the dialogs' edges show against something.
class ScreenWindow : public Window {
 public:
  ScreenWindow() : Window(0, 0, 639, 479, 0) {}
  void Draw() override {
    TileRect(left + 4, top + 4, right - 4, bottom - 4, 1);
    Window::Draw();
  }
};

Window* OpenScreen(const char* caption) {
  auto* screen = new ScreenWindow();
  if (screen == nullptr) return nullptr;
  Insert(screen, new Label(16, 16, 620, caption, kLabelPlain));
  for (int y = 60; y < 460; y += 40)
    Insert(screen,
           new Label(16, y, 620, "Lantern Class Scout    Mote Courier    Brasswing Destroyer",
                     kLabelListFont));
  OpenWindow(screen, true);
  return screen;
}

// The picture stays; the windows go without a repaint.
void CloseAll() {
  while (ui.topWindow != nullptr)
    CloseWindow(0);
  ResetInputState();
}

void MessageBoxPage() {
  OpenScreen("A message box with an empty title: \"Error\"");
  const MessageText message(
      "The file SHIPLIST.TXT could not be read completely. Some hull functions may be "
      "missing.\r\nPlease check the file.");
  OpenWindow(new MessageBoxWindow(message, ""), true);
  CloseAll();
}

HULLCAT_SPECIMEN_PAGE("message-box", MessageBoxPage, 2);

void QuestionBoxPage() {
  OpenScreen("A question box: the SRace question of the start-up");
  const MessageText message(
      "This directory contains both a PHost configuration file, PCONFIG.SRC, and an SRace "
      "file, FRIDAY.DAT. Those are mutually exclusive. VNT will assume you're using PHost.\r"
      "Delete the SRace file?");
  OpenWindow(MakeQuestionWindow(message, "Warning", SplitQuestionWords("Yes No")), true);
  CloseAll();
}

HULLCAT_SPECIMEN_PAGE("question-box", QuestionBoxPage, 2);

void InputBoxPage() {
  OpenScreen("Input boxes: a fresh number; the search, edited");
  InputWindow fresh =
      MakeInputWindow("1250", 5, "Mass", "Hulls heavier than (kt):", 200, ilDigitsOnly);
  if (fresh.window != nullptr) {
    // Moved to the upper part of the screen.
    constexpr int kUp = 120;
    fresh.window->top = static_cast<int16_t>(fresh.window->top - kUp);
    fresh.window->bottom = static_cast<int16_t>(fresh.window->bottom - kUp);
    for (View* v = fresh.window->first; v != nullptr; v = v->next) {
      v->top = static_cast<int16_t>(v->top - kUp);
      v->bottom = static_cast<int16_t>(v->bottom - kUp);
    }
    OpenWindow(fresh.window, true);
  }
  InputWindow search =
      MakeInputWindow("carrier with fighter bays", 78, "Search", "Enter Search Text:", 320, 0);
  if (search.window != nullptr) {
    search.line->fresh = false;
    search.line->cursor = 9;
    OpenWindow(search.window, true);
  }
  CloseAll();
}

HULLCAT_SPECIMEN_PAGE("input-box", InputBoxPage, 2);

void PopupChooserPage() {
  Window* screen = OpenScreen("Popup choosers, open under their anchor buttons");
  if (screen == nullptr) return;
  Insert(screen, new Button(1, 470, 50, 150, 25, "Other...", 0, 'O'));
  Insert(screen, new Button(2, 30, 50, 150, 25, "Race", 0, 'R'));
  const uint32_t savedBits = settings.optionBits;
  settings.optionBits |= kOptionPopupBit;  // open at once, as after the unrolling

  // Both are placed while the screen is the top window and answers for the anchors.
  // No room left of the race button: that popup flips to its right.
  const char* const kRaces[] = {"The Solmerans\t1",    "The Gryndal\t2",    "The Noctivans\t3",
                                "The Kith\t4",         "The Pyreans\t5",    "The Halvorni\t6",
                                "The Quillons\t7",     "The Tessellate\t8", "The Ondari\t9",
                                "The Thalassines\t10", "The Marrowfolk\t11"};
  for (const char* race : kRaces)
    AddChoice(0, race, false);
  ChooserPopup races = BuildChooser(240, 6, 0, 2);
  const char* const kFields[] = {"Mass",          "Fuel tank",    "Crew",
                                 "Cargo",         "Engines",      "Beam weapons",
                                 "Torpedo tubes", "Fighter bays", "Cost"};
  for (const char* field : kFields)
    AddChoice(0, field, true);
  ChooserPopup other = BuildChooser(200, kChooserRowsAsNeeded, 0, 1);
  settings.optionBits = savedBits;

  if (races.window != nullptr) {
    races.list->columnWidth = 40;
    races.list->SetCurrent(7, 1);
    OpenWindow(races.window, true);
  }
  if (other.window != nullptr) {
    other.list->SetCurrent(4, 1);
    OpenWindow(other.window, true);
  }
  CloseAll();
}

HULLCAT_SPECIMEN_PAGE("popup-chooser", PopupChooserPage, 2);

}  // namespace
}  // namespace hullcat::specimen
