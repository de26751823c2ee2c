// Several hull pictures on the screen at once, each in colours of its own. A hull
// picture brings its colours with it (five for the 16-colour form, sixty-four for
// the 256-colour form, always at the same palette entries), so two pictures drawn
// the usual way show the second one's colours in both. Here each of up to four
// pictures takes a slot:
//
// - In 256-colour mode slot n is the sixteen DAC entries from 192 + 16 n, which
//   only 256-colour pictures use: the UI colours are copied there and the
//   picture's 16-colour form is drawn on them with its own five colours. A
//   256-colour picture drawn afterwards (the detail panel's) loads its own colours
//   over all four slots again.
// - In 16-colour mode the screen has room for one picture's colours only: each
//   picture's own five colours are drawn as the nearest of the UI colours instead.
#pragma once

#include <cstdint>

namespace hullcat {

constexpr int kPictureSlots = 4;

// Draws the 16-colour form of the picture with resource number `resourceId` at
// (x, y) (absolute surface coordinates, rows clipped) in slot `slot` (0 up to
// kPictureSlots - 1). False when the picture cannot be had or does not fit its
// bytes, or for a slot out of range; nothing is drawn then.
bool DrawPictureInSlot(int x, int y, uint16_t resourceId, int slot);

}  // namespace hullcat
