// The frame of the ship list screen: the panel over the whole screen, the title at
// the top left, the sunken frames around the list and the three parts of the detail
// panel (filled with the panel colour over a background tile), and the frame around
// the hull picture. The list rows, the panel's values and labels and the buttons are
// drawn into it afterwards.
#pragma once

#include <string>

namespace hullcat {

// Leaves the pen's text settings left- and top-aligned, font 0, colour 15 and the
// text effect colour 2.
void DrawShipListFrame(const std::string& title);

}  // namespace hullcat
