#include <cstdint>

#include "shell/browse_state.h"
#include "shell/main_loop.h"
#include "shell/main_window.h"
#include "shiplist/ship_list.h"
#include "ui/dialogs/choice_list.h"
#include "ui/dialogs/popup_chooser.h"

namespace hullcat {

namespace {

struct SortField {
  int16_t field;
  const char* text;
};

// In the order the menu shows them, from the top.
constexpr SortField kSortFields[] = {
    {kHullTech, "L - Tech Level"},
    {kHullTritanium, "T - Tritanium needed to build"},
    {kHullDuranium, "D - Duranium needed to build"},
    {kHullMolybdenum, "M - Molybdenum needed to build"},
    {kHullMoney, "$ - Money needed to build"},
    {kHullBeams, "B - Max. beam weapons"},
    {kHullTorpedoLaunchers, "O - Max. torpedo launchers"},
    {kHullFighterBays, "F - Number of fighter bays"},
    {kHullEngines, "E - Number of engines"},
    {kHullCrew, "P - Crew"},
    {kHullCargo, "C - Cargo room size"},
    {kHullFuel, "N - Fuel tank size"},
    {kHullMass, "W - Hull Mass"},
};

constexpr int kMenuWidth = 280;

}  // namespace

void ChooseOtherSortField() {
  // Each choice goes in front of the ones before it: the last one first.
  for (auto it = std::rbegin(kSortFields); it != std::rend(kSortFields); ++it)
    AddChoice(it->field, it->text, true);
  const int32_t chosen = PopupChooser(kMenuWidth, kChooserRowsAsNeeded, shell.otherSortField,
                                      SortButtonId(kSortByOther));
  if (chosen >= 0) shell.otherSortField = chosen;
}

}  // namespace hullcat
