// The panel of the selected component on the component screens: its name, its four
// costs in the resource layout of the hull panel, its other figures, and its chart —
// the engines' fuel use at warp 1 to 9 as a bar each against the engine's own largest,
// or the kill and destructive power of a weapon against the largest of its file —
// every bar labelled with its name and its number. The whole panel is drawn again for
// each component, so that nothing of the one before stays.
#pragma once

#include "componentview/component_details.h"

namespace hullcat {

// Draws the details into the panel's parts (component_screen.h). Keeps the pen.
void DrawComponentPanel(const ComponentDetails& details);

}  // namespace hullcat
