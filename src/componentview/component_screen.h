// Where the component screens put things, and their frame. The list of the
// components fills the screen's width under a row of column headings; below it the
// panel of the selected component: its name, then its costs and figures on the left
// and its chart on the right.
#pragma once

#include <cstdint>

namespace hullcat {

struct ScreenBox {
  int left, top, right, bottom;
};

constexpr int kComponentRowHeight = 16;  // the lists' row height

// The rows of the list (10 of 16 pixels) and the headings above them, in one frame.
constexpr ScreenBox kComponentListBox = {16, 66, 624, 226};
constexpr ScreenBox kComponentHeadingStrip = {16, 50, 624, 65};
// The name, and the costs, figures and chart.
constexpr ScreenBox kComponentNameBox = {16, 232, 624, 257};
constexpr ScreenBox kComponentFiguresBox = {16, 263, 624, 431};

// The insides of the panel's parts and of the heading strip, over the tile or not.
constexpr uint8_t kComponentPanelColor = 1;

// The whole screen's panel, the title ("Engines:", ...), the frames of the list and
// the panel, and the column headings of `kind`. Leaves font 0, left- and top-aligned
// text and no text background.
void DrawComponentScreenFrame(int kind);

}  // namespace hullcat
