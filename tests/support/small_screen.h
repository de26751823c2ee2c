// A small drawing surface made the active engine for a test, with the drawing and
// text state put back to the defaults before and after.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/surface_driver.h"

namespace hullcat::test {

class SmallScreen {
 public:
  SmallScreen(int width, int height,
              SurfaceDriver::Colors colors = SurfaceDriver::Colors::kTwoFiftySix);
  ~SmallScreen();
  SmallScreen(const SmallScreen&) = delete;
  SmallScreen& operator=(const SmallScreen&) = delete;

  SurfaceDriver& driver() { return driver_; }
  uint8_t at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  void Fill(uint8_t color);
  // Row y as one character per pixel: '.' for `blank`, else the low hex digit.
  std::string Row(int y, uint8_t blank = 0) const;
  // The columns (or rows) that hold a pixel other than `blank`.
  std::vector<int> ColumnsUsed(uint8_t blank = 0) const;
  std::vector<int> RowsUsed(uint8_t blank = 0) const;

 private:
  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
  SurfaceDriver driver_;
};

}  // namespace hullcat::test
