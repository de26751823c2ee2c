/*
 * Gives drawing code a pixel buffer held in memory and lets tests read back what was drawn. The
 * constructor resets the drawing state before making its driver the active one, and the destructor
 * resets it again while the driver still exists.
 */
#include "support/small_screen.h"

#include <algorithm>

#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/text.h"

namespace hullcat::test {

SmallScreen::SmallScreen(int width, int height, SurfaceDriver::Colors colors)
    : width_(width),
      height_(height),
      pixels_(static_cast<size_t>(width) * height, 0),
      driver_(colors, pixels_.data(), width, height) {
  ResetDrawState();
  SetActiveDriver(&driver_);
}

SmallScreen::~SmallScreen() {
  ResetDrawState();
  ClearFonts();
}

void SmallScreen::Fill(uint8_t color) {
  std::fill(pixels_.begin(), pixels_.end(), color);
}

std::string SmallScreen::Row(int y, uint8_t blank) const {
  std::string s;
  for (int x = 0; x < width_; ++x) {
    const uint8_t v = at(x, y);
    // Only the low four bits show, so 0x0A and 0x1A both print as A.
    s += v == blank ? '.' : "0123456789ABCDEF"[v & 0xF];
  }
  return s;
}

std::vector<int> SmallScreen::ColumnsUsed(uint8_t blank) const {
  std::vector<int> used;
  for (int x = 0; x < width_; ++x) {
    for (int y = 0; y < height_; ++y) {
      if (at(x, y) != blank) {
        used.push_back(x);
        // One differing pixel is enough, so each column is listed once, in rising order.
        break;
      }
    }
  }
  return used;
}

std::vector<int> SmallScreen::RowsUsed(uint8_t blank) const {
  std::vector<int> used;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (at(x, y) != blank) {
        used.push_back(y);
        break;
      }
    }
  }
  return used;
}

}  // namespace hullcat::test
