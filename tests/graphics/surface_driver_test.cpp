/*
 * Runs the drawing primitives of SurfaceDriver on tiny pixel buffers in memory and compares the
 * result with values worked out by hand. The Surface helper owns the buffer and a driver that
 * draws into it; tests draw through the driver and read the pixels back directly. Both colour
 * depths appear because masking and transparency differ between them.
 */
#include "graphics/surface_driver.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphics/draw_state.h"
#include "graphics/vesa_probe.h"

namespace hullcat {
namespace {

class Surface {
 public:
  Surface(SurfaceDriver::Colors colors, int w, int h)
      : pixels_(static_cast<size_t>(w) * h, 0), driver_(colors, pixels_.data(), w, h), w_(w) {}
  SurfaceDriver& driver() { return driver_; }
  uint8_t at(int x, int y) const { return pixels_[static_cast<size_t>(y) * w_ + x]; }
  // One row as a string of hexadecimal digits, for compact expectations.
  std::string Row(int y) const {
    // Shows only the low four bits of each pixel, so it cannot tell 0x1C from 0x0C; the 256-colour
    // tests compare with at() instead.
    std::string s;
    for (int x = 0; x < w_; ++x)
      s += "0123456789ABCDEF"[at(x, y) & 0xF];
    return s;
  }

 private:
  // Must be declared before driver_: members are initialised in this order, and the driver
  // receives the buffer's address.
  std::vector<uint8_t> pixels_;
  SurfaceDriver driver_;
  int w_;
};

TEST(SurfaceDriver, WriteModesAndTheSixteenColourMask) {
  Surface s(SurfaceDriver::Colors::kSixteen, 4, 1);
  auto& d = s.driver();
  d.PutPixel(0, 0, 0x1C, kWriteReplace);  // only the low four bits arrive
  EXPECT_EQ(s.at(0, 0), 0x0C);
  // Each step works on the pixel the last one left: 0x0C & 0x06 = 0x04, then | 0x03 = 0x07, then ^
  // 0x05 = 0x02.
  d.PutPixel(0, 0, 0x06, kWriteAnd);
  EXPECT_EQ(s.at(0, 0), 0x04);
  d.PutPixel(0, 0, 0x03, kWriteOr);
  EXPECT_EQ(s.at(0, 0), 0x07);
  d.PutPixel(0, 0, 0x05, kWriteXor);
  EXPECT_EQ(s.at(0, 0), 0x02);
  Surface wide(SurfaceDriver::Colors::kTwoFiftySix, 1, 1);
  wide.driver().PutPixel(0, 0, 0xC8, kWriteReplace);
  EXPECT_EQ(wide.at(0, 0), 0xC8);
}

TEST(SurfaceDriver, PatternsAreAnchoredToTheSurface) {
  Surface s(SurfaceDriver::Colors::kSixteen, 16, 10);
  auto& d = s.driver();
  // 0xF0 sets the columns with x mod 8 from 0 to 3, which leaves 3 and 8 to 11 of the span 3 to
  // 12. A pattern anchored to the line's start would have set 3 to 6 instead.
  d.HLine(3, 0, 12, 0xF0, 9, kWriteReplace);
  EXPECT_EQ(s.Row(0), "0009000099990000");
  d.VLine(0, 1, 9, 0x80, 5, kWriteReplace);  // rows with y mod 8 = 0
  for (int y = 1; y < 10; ++y)
    EXPECT_EQ(s.at(0, y), y == 8 ? 5 : 0) << y;
  // Row y takes pattern byte y mod 8, pixel x bit 7 - (x mod 8).
  const uint8_t pattern[8] = {0, 0x55, 0xAA, 0, 0, 0, 0, 0};
  d.FillRect(1, 1, 4, 2, pattern, 3, kWriteReplace);
  EXPECT_EQ(s.Row(1).substr(0, 6), "030300");
  EXPECT_EQ(s.Row(2).substr(0, 6), "003030");
}

TEST(SurfaceDriver, PutImageRulesDifferByColours) {
  const uint8_t source[4] = {0, 2, 250, 7};
  Surface vga(SurfaceDriver::Colors::kSixteen, 4, 1);
  vga.driver().FillRect(0, 0, 3, 0, kSolidPattern, 1, kWriteReplace);
  // 250 is 0xFA, of which the sixteen-colour surface keeps A.
  vga.driver().PutImage(0, 0, 3, 0, 4, source, 0, 9, kWriteReplace);
  EXPECT_EQ(vga.Row(0), "12A7");  // 0 is transparent and left alone
  Surface vesa(SurfaceDriver::Colors::kTwoFiftySix, 4, 1);
  // The base is added before the transparency test, so source value 2 is drawn although 2 is the
  // transparent value. The pen is global, hence the reset after the call.
  pen.pictureColorBase = 8;
  vesa.driver().PutImage(0, 0, 3, 0, 4, source, 2, 9, kWriteReplace);
  pen.pictureColorBase = 0;
  // 0+8 = 8; 2+8 = 10; 250+8 wraps to 2, the transparent value; 7+8 = 15.
  EXPECT_EQ(vesa.at(0, 0), 8);
  EXPECT_EQ(vesa.at(1, 0), 10);
  EXPECT_EQ(vesa.at(2, 0), 0);
  EXPECT_EQ(vesa.at(3, 0), 15);
}

TEST(SurfaceDriver, GlyphRowsAndRowCopiesStayInside) {
  Surface s(SurfaceDriver::Colors::kSixteen, 16, 3);
  auto& d = s.driver();
  const uint8_t bits[4] = {0x81, 0xFF, 0x00, 0x01};
  d.BlitRows(0, 0, 2, 2, 2, 4, bits);
  EXPECT_EQ(s.Row(0), "4000000444444444");
  EXPECT_EQ(s.Row(1), "0000000000000004");
  // The first argument counts bytes of eight pixels: 1 starts at pixel 8, so 0x81 lights pixels 8
  // and 15, and the other three bytes fall outside.
  d.BlitRows(1, 2, 4, 1, 4, 6, bits);  // runs off the right edge: cut there
  EXPECT_EQ(s.Row(2), "0000000060000006");
  d.CopyRows(0, 2, 5);
  EXPECT_EQ(s.Row(2), s.Row(0));
  // These would land one byte before the buffer and one byte behind its end.
  d.PutPixel(-1, 0, 1, 0);
  d.PutPixel(16, 2, 1, 0);
  EXPECT_EQ(d.GetPixel(99, 99), 0);
}

}  // namespace
}  // namespace hullcat
