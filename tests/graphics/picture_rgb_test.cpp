/*
 * Checks the conversion of picture bytes to 24-bit RGB and the PNG encoding of the result. The
 * tests build a picture in memory with a palette that can be computed from its index, convert it
 * and compare single pixels with the expected widened colour. The last test also writes the PNG to
 * a scratch directory and reads it back, so it covers encoder and conversion together.
 */
#include "graphics/picture_rgb.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphics/palette.h"
#include "platform/host/png_writer.h"
#include "support/png_reader.h"
#include "support/scratch_dir.h"

namespace hullcat {
namespace {

using Bytes = std::vector<uint8_t>;

// A picture of `kind` whose palette entry i is (i, 2i, 63 - i) (6-bit values).
Bytes PictureBytes(uint8_t kind, uint16_t width, uint16_t height, const Bytes& rows) {
  const int colors = kind == kPictureKind256 ? kPicture256Colors : kPicture16Colors;
  // The six header bytes carry width and height with a high byte of 0, so this helper only suits
  // sizes up to 255.
  Bytes b = {0, kind, static_cast<uint8_t>(width), 0, static_cast<uint8_t>(height), 0};
  for (int i = 0; i < colors; ++i)
    b.insert(b.end(), {static_cast<uint8_t>(i), static_cast<uint8_t>((2 * i) & 63),
                       static_cast<uint8_t>(63 - i)});
  b.insert(b.end(), rows.begin(), rows.end());
  return b;
}

uint32_t Widened(int r, int g, int b) {
  // Repeats the top two bits of the 6-bit value at the bottom, so that 63 becomes 252 + 3 = 255
  // and 0 stays 0; a plain shift would never reach full white.
  auto w = [](int v) { return static_cast<uint32_t>((v << 2) | (v >> 4)); };
  return w(r) << 16 | w(g) << 8 | w(b);
}

uint32_t UiColor(int i) {
  const Rgb& c = kDefaultUiPalette[i];
  return Widened(c.red, c.green, c.blue);
}

uint32_t At(const RgbPicture& p, int x, int y) {
  // Rows follow each other without padding, three bytes to a pixel.
  const size_t at = (static_cast<size_t>(y) * p.width + x) * 3;
  return static_cast<uint32_t>(p.rgb[at]) << 16 | p.rgb[at + 1] << 8 | p.rgb[at + 2];
}

TEST(PictureRgb, TwoFiftySixColoursTakeThePicturePaletteAndTheUiColours) {
  const Bytes bytes = PictureBytes(kPictureKind256, 2, 2, {192, 255, 3, 100});
  RgbPicture p;
  ASSERT_TRUE(PictureToRgb(Picture{bytes.data(), bytes.size()}, p));
  ASSERT_EQ(p.width, 2);
  ASSERT_EQ(p.height, 2);
  // Pixel 192 is the picture's entry 0 and 255 its entry 63, whose green is 126 & 63 = 62. Pixel 3
  // is a UI colour, and 100 belongs to neither group and comes out black.
  EXPECT_EQ(At(p, 0, 0), Widened(0, 0, 63));
  EXPECT_EQ(At(p, 1, 0), Widened(63, 62, 0));
  EXPECT_EQ(At(p, 0, 1), UiColor(3));
  EXPECT_EQ(At(p, 1, 1), 0u);
}

TEST(PictureRgb, SixteenColoursLeftPixelInTheLowNibble) {
  // Three pixels: 10 and 1 in the first byte, 14 in the low nibble of the second.
  const Bytes bytes = PictureBytes('S', 3, 1, {0x1A, 0xFE});
  RgbPicture p;
  ASSERT_TRUE(PictureToRgb(Picture{bytes.data(), bytes.size()}, p));
  EXPECT_EQ(At(p, 0, 0), Widened(0, 0, 63));
  EXPECT_EQ(At(p, 1, 0), UiColor(1));
  // The picture's own colours start at 10, so pixel 14 is its entry 4. The high nibble of the last
  // byte is padding, since the width is odd.
  EXPECT_EQ(At(p, 2, 0), Widened(4, 8, 59));
}

TEST(PictureRgb, PicturesThatDoNotFitTheirBytesAreRefused) {
  Bytes cut = PictureBytes(kPictureKind256, 2, 2, {192, 193, 194});
  Bytes empty = PictureBytes(kPictureKind256, 0, 5, {});
  RgbPicture p;
  // In turn: three of the four pixel bytes, a width of 0, and fewer bytes than the header needs.
  EXPECT_FALSE(PictureToRgb(Picture{cut.data(), cut.size()}, p));
  EXPECT_FALSE(PictureToRgb(Picture{empty.data(), empty.size()}, p));
  EXPECT_FALSE(PictureToRgb(Picture{cut.data(), 5}, p));
}

TEST(PictureRgb, EncodedAsPngThePixelsReadBackTheSame) {
  const Bytes bytes = PictureBytes(kPictureKind256, 2, 2, {192, 255, 3, 100});
  RgbPicture p;
  ASSERT_TRUE(PictureToRgb(Picture{bytes.data(), bytes.size()}, p));
  const std::string png = platform::EncodeRgbPng(p.width, p.height, p.rgb.data());
  test::ScratchDir dir;
  dir.Write("p.png", png);
  const auto image = test::ReadPng(dir.File("p.png"));
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, 2);
  EXPECT_EQ(image->rgb, p.rgb);
  EXPECT_EQ(platform::EncodeRgbPng(0, 1, p.rgb.data()), "");
}

}  // namespace
}  // namespace hullcat
