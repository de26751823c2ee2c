// The one-line hint bubble: it saves the rows under it in the off-screen area and
// puts them back when it goes. Both do nothing unless `displaySettings.extendedUi` is on.
#pragma once

#include <string_view>

namespace hullcat {

// The first off-screen row of the saved area, and how many rows are saved.
constexpr int kHintSaveRow = 550;
constexpr int kHintSavedRows = 19;

// A bubble with its top left corner at (x, y), moved left to end at column 639 at
// most; text wider than 600 pixels is shortened. Leaves pen.drawColor 0 and font 0.
void ShowHint(int x, int y, std::string_view text);
// Puts back the rows saved by the bubble shown at row y.
void HideHint(int y);

}  // namespace hullcat
