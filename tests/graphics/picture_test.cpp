/*
 * Checks picture drawing from raw bytes and from resources: pixel unpacking, palette loading,
 * clipping, refusal of bytes that are too short, and the choice between the 16-colour and
 * 256-colour form. Helpers build pictures whose pixels and palette follow simple patterns, so a
 * wrong row, nibble or colour shows up. Use must come first in each pass, as it makes the surface
 * the active driver, resets the clip and clears the DAC; clip and colour base are set after it.
 * The resource tests add a set of installed resources to the same fixture.
 */
#include "graphics/picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "graphics/draw_state.h"
#include "graphics/graphics_state.h"
#include "graphics/surface_driver.h"
#include "graphics/viewport.h"
#include "io/resource_cache.h"
#include "platform/video/video_adapter.h"
#include "support/resource_fixture.h"

namespace hullcat {
namespace {

using Bytes = std::vector<uint8_t>;

// A picture resource: kind, width, height, a palette whose entry i is (i, i, i)
// offset by `shade`, then the rows.
Bytes PictureBytes(uint8_t kind, uint16_t width, uint16_t height, const Bytes& rows,
                   uint8_t shade = 1) {
  const int colors = kind == kPictureKind256 ? kPicture256Colors : kPicture16Colors;
  Bytes b = {0,
             kind,
             static_cast<uint8_t>(width),
             static_cast<uint8_t>(width >> 8),
             static_cast<uint8_t>(height),
             static_cast<uint8_t>(height >> 8)};
  // With the default shade of 1 the first entry is 1 rather than 0, which sets a loaded colour
  // apart from the cleared DAC. The mask keeps values in 6 bits, so entry 63 wraps to 0.
  for (int i = 0; i < colors; ++i)
    b.insert(b.end(), 3, static_cast<uint8_t>((i + shade) & 63));
  b.insert(b.end(), rows.begin(), rows.end());
  return b;
}

// Five pixels 1..5 per row, packed two to a byte, the fifth in the low nibble of
// the third byte; row r adds r to every pixel.
Bytes FiveWideRows(int height) {
  Bytes rows;
  // Row 0 is 0x21, 0x43, 0x05 and row 1 is 0x32, 0x54, 0x06. A pixel must stay within a nibble, so
  // 5 + r may not pass 15 and the height may not pass 11.
  for (int r = 0; r < height; ++r) {
    auto p = [&](int v) { return static_cast<uint8_t>(v + r); };
    rows.insert(rows.end(), {static_cast<uint8_t>(p(1) | p(2) << 4),
                             static_cast<uint8_t>(p(3) | p(4) << 4), p(5)});
  }
  return rows;
}

// A 16 x 8 surface as the active engine, in the colour mode asked for.
class PictureDrawing : public ::testing::Test {
 protected:
  void Use(bool mode256) {
    graphics.colors256 = mode256;
    std::fill(pixels_.begin(), pixels_.end(), 0);
    // The driver draws straight into pixels_, which is why the tests can read results there
    // without a copy step.
    driver_ = std::make_unique<SurfaceDriver>(
        mode256 ? SurfaceDriver::Colors::kTwoFiftySix : SurfaceDriver::Colors::kSixteen,
        pixels_.data(), kWidth, kHeight);
    drawing.activeDriver = driver_.get();
    SetOrigin(0, 0);
    ResetClip();
    platform::BiosSetMode(platform::kBiosModeVga16);
    for (int i = 0; i < 256; ++i)
      platform::SetDac(static_cast<uint8_t>(i), {0, 0, 0});
  }
  // Undoes the globals that Use and the tests change. The driver pointer has to go before driver_
  // is destroyed with the fixture.
  void TearDown() override {
    graphics.colors256 = false;
    pen.pictureColorBase = 0;
    drawing.activeDriver = nullptr;
    platform::BiosSetMode(platform::kBiosModeText);
  }
  uint8_t At(int x, int y) const { return pixels_[static_cast<size_t>(y) * kWidth + x]; }
  // Shows only the low nibble of each pixel as a hex digit, so 200 (0xC8) reads as 8. Tests with
  // 256-colour values compare through At instead.
  std::string Row(int y, int from = 0, int count = 8) const {
    std::string s;
    for (int x = from; x < from + count; ++x)
      s += "0123456789ABCDEF"[At(x, y) & 0xF];
    return s;
  }
  static int Red(int index) { return platform::Dac(static_cast<uint8_t>(index)).red; }

  static constexpr int kWidth = 16;
  static constexpr int kHeight = 8;
  std::vector<uint8_t> pixels_ = std::vector<uint8_t>(kWidth * kHeight, 0);
  std::unique_ptr<SurfaceDriver> driver_;
};

TEST_F(PictureDrawing, SixteenColourRowsHoldTwoPixelsAByte) {
  Use(false);
  Bytes picture = PictureBytes('P', 5, 2, FiveWideRows(2));
  DrawPicture(2, 1, Picture{picture.data(), picture.size()}, true);
  // Two columns stay empty because x is 2; the unused high nibble of the third byte must not
  // appear as a sixth pixel.
  EXPECT_EQ(Row(1), "00123450");
  EXPECT_EQ(Row(2), "00234560");
  for (int i = 0; i < kPicture16Colors; ++i)
    EXPECT_EQ(Red(10 + i), i + 1) << i;
  // The picture has five colours, for entries 10 to 14, so 15 must be left alone.
  EXPECT_EQ(Red(15), 0);
}

TEST_F(PictureDrawing, TwoFiftySixColourPictureGoesThroughTheEngine) {
  Use(true);
  Bytes picture = PictureBytes(kPictureKind256, 2, 1, {200, 0});
  DrawPicture(3, 0, Picture{picture.data(), picture.size()}, true);
  EXPECT_EQ(At(3, 0), 200);
  EXPECT_EQ(At(4, 0), 0);
  // The 64 colours of the picture go to entries 192 to 255, and its pixel values are drawn
  // unchanged.
  EXPECT_EQ(Red(192), 1);
  EXPECT_EQ(Red(255), 0);  // (63 + 1) & 63
  EXPECT_EQ(Red(254), 63);
  // In 16-colour mode the same bytes are a 16-colour picture.
  Use(false);
  PictureLayout layout;
  ASSERT_TRUE(ParsePicture(Picture{picture.data(), picture.size()}, false, layout));
  EXPECT_FALSE(layout.colors256);
  // Two pixels of 4 bits fit in one byte; as a 256-colour picture a row would take two.
  EXPECT_EQ(layout.rowBytes, 1);
}

TEST_F(PictureDrawing, ColourBaseShiftsSixteenColourPicturesIn256ColourMode) {
  Use(true);
  pen.pictureColorBase = 113;
  Bytes picture = PictureBytes('P', 2, 1, {0x02});
  DrawPicture(0, 0, Picture{picture.data(), picture.size()}, true);
  // The low nibble 2 becomes 113 + 2 = 115. The palette moves by the same base, so the picture's
  // first own colour lands at 113 + 10 = 123.
  EXPECT_EQ(At(0, 0), 115);
  EXPECT_EQ(At(1, 0), 113);  // no transparency: a 0 is drawn too
  for (int i = 0; i < kPicture16Colors; ++i)
    EXPECT_EQ(Red(123 + i), i + 1) << i;
  EXPECT_EQ(Red(10), 0);
  // The 16-colour mode ignores the base.
  Use(false);
  pen.pictureColorBase = 113;
  DrawPicture(0, 0, Picture{picture.data(), picture.size()}, true);
  EXPECT_EQ(At(0, 0), 2);
  EXPECT_EQ(Red(10), 1);
}

TEST_F(PictureDrawing, RowsOutsideTheClipAreLeftOut) {
  struct Case {
    int y;
    int16_t clipTop, clipBottom;
    std::vector<std::string> rows;  // surface rows 0..5, columns 0..4
  };
  const std::vector<Case> cases = {
      {0, 2, 3, {"00000", "00000", "34567", "45678", "00000", "00000"}},
      {-2, 0, 7, {"34567", "45678", "56789", "00000", "00000", "00000"}},
      {3, 0, 4, {"00000", "00000", "00000", "12345", "23456", "00000"}},
  };
  // Both clip edges are inclusive: a clip from 2 to 3 shows two rows. Rows cut at the top must
  // still be skipped in the data, so a picture at y -2 starts with its third row, 34567.
  for (const Case& c : cases) {
    Use(false);
    SetClip(0, c.clipTop, 15, c.clipBottom);
    Bytes picture = PictureBytes('P', 5, 5, FiveWideRows(5));
    DrawPicture(0, c.y, Picture{picture.data(), picture.size()}, false);
    for (int y = 0; y < 6; ++y)
      EXPECT_EQ(Row(y, 0, 5), c.rows[y]) << "y " << c.y << " row " << y;
  }
}

TEST_F(PictureDrawing, PaletteWhenNoRowIsVisible) {
  Use(false);
  SetClip(0, 0, 15, 3);
  Bytes small = PictureBytes('P', 5, 1, FiveWideRows(1));
  DrawPicture(0, 6, Picture{small.data(), small.size()}, true);
  EXPECT_EQ(Red(10), 1);  // a 16-colour picture loads its colours all the same
  Use(true);
  Bytes wide = PictureBytes(kPictureKind256, 2, 1, {200, 201});
  // The third argument is the picture row to start from. Row 1 lies past the end of this picture
  // of one row, so it is left before its palette is loaded.
  DrawPictureRows(0, 0, 1, 5, Picture{wide.data(), wide.size()}, true, 0);
  EXPECT_EQ(Red(192), 0);  // skipped past its only row: no colours
  DrawPictureRows(0, 0, 0, 0, Picture{wide.data(), wide.size()}, true, 0);
  EXPECT_EQ(Red(192), 1);
  // Starting at row 0 was enough to load the colours, although no pixel was drawn.
  EXPECT_EQ(At(0, 0), 0);
}

TEST_F(PictureDrawing, PicturesThatDoNotFitTheirBytesDrawNothing) {
  struct Case {
    const char* what;
    Bytes bytes;
    bool mode256;
  };
  Bytes good16 = PictureBytes('P', 5, 2, FiveWideRows(2));
  Bytes good256 = PictureBytes(kPictureKind256, 2, 2, {7, 7, 7, 7});
  // Drops n bytes from the end; n may not exceed the size of b.
  auto cut = [](Bytes b, size_t n) { return Bytes(b.begin(), b.end() - n); };
  Bytes wider = good16;
  wider[2] = 7;  // 7 pixels take 4 bytes a row
  Bytes short256 = PictureBytes('P', 1, 1, {0});
  // Keeps the short palette of five colours but claims the kind that needs 64, so the palette
  // alone runs past the end of the bytes.
  short256[kPictureKindOffset] = kPictureKind256;
  Bytes taller = good256;
  // Bytes 4 and 5 are the height, low byte first.
  taller[4] = 0xFF;
  taller[5] = 0xFF;
  const std::vector<Case> cases = {
      {"16 colours, last byte missing", cut(good16, 1), false},
      {"256 colours, last byte missing", cut(good256, 1), true},
      {"width larger than the rows", wider, false},
      {"height 65535", taller, true},
      {"kind 'D' with five colours", short256, true},
      {"header only", Bytes{0, 'P', 1, 0, 1}, false},
      {"nothing", Bytes{}, true},
  };
  for (const Case& c : cases) {
    Use(c.mode256);
    DrawPicture(0, 0, Picture{c.bytes.data(), c.bytes.size()}, true);
    for (int y = 0; y < kHeight; ++y)
      EXPECT_EQ(Row(y, 0, 16), "0000000000000000") << c.what;
    // Refusal has to come before the palette is loaded, so the first entry of both colour ranges
    // is checked as well.
    EXPECT_EQ(Red(10), 0) << c.what;
    EXPECT_EQ(Red(192), 0) << c.what;
  }
}

TEST_F(PictureDrawing, ColumnsOffTheSurfaceAreCut) {
  Use(false);
  Bytes picture = PictureBytes('P', 5, 1, FiveWideRows(1));
  // At x -2 the first two pixels are lost and 3 lands in column 0. At x 13 only three pixels fit
  // in columns 13 to 15, and the others must not run on into the next row of the buffer.
  DrawPicture(-2, 0, Picture{picture.data(), picture.size()}, false);
  DrawPicture(13, 1, Picture{picture.data(), picture.size()}, false);
  EXPECT_EQ(Row(0, 0, 4), "3450");
  EXPECT_EQ(Row(1, 12, 4), "0123");
  Use(true);
  Bytes wide = PictureBytes(kPictureKind256, 2, 1, {200, 201});
  DrawPicture(15, 2, Picture{wide.data(), wide.size()}, false);
  EXPECT_EQ(At(15, 2), 200);
}

class PictureResources : public PictureDrawing {
 protected:
  test::ResourceState resources_;
};

TEST_F(PictureResources, FormsAreChosenByModeAndColourBase) {
  const Bytes form16 = PictureBytes('P', 1, 1, {0x03}, 10);
  const Bytes form256 = PictureBytes(kPictureKind256, 1, 1, {222}, 20);
  // The 256-colour form of a picture has its id plus 20000, so 1007 has both forms and 1008 only
  // the 16-colour one.
  resources_.Install({{1007, tools::PackResource(form16)},
                      {21007, tools::PackResource(form256)},
                      {1008, tools::PackResource(form16)}});
  struct Case {
    bool mode256;
    uint8_t colorBase;
    uint16_t id;
    uint8_t pixel;
  };
  const std::vector<Case> cases = {
      {true, 0, 1007, 222},  // the 256-colour form
      {true, 1, 1007, 4},    // a colour base needs the 16-colour form
      {false, 0, 1007, 3},   // 16-colour mode
      {true, 0, 1008, 3},    // no 256-colour form: the 16-colour one
  };
  // In the second case the 16-colour pixel 3 is shifted by the base of 1 and drawn as 4.
  for (const Case& c : cases) {
    Use(c.mode256);
    pen.pictureColorBase = c.colorBase;
    EXPECT_TRUE(DrawPictureResource(4, 4, c.id, false)) << c.id;
    EXPECT_EQ(At(4, 4), c.pixel) << c.id << " base " << int(c.colorBase);
  }
  EXPECT_FALSE(DrawPictureResource(4, 4, 1009, false));
  // No draw may keep its resource locked, including the failed one.
  EXPECT_EQ(LockedBytes(), 0u);
}

TEST_F(PictureResources, AnInvisibleSquareLoadsNothing) {
  resources_.Install({{1007, tools::PackResource(PictureBytes('P', 1, 1, {0x03}))}});
  Use(false);
  SetClip(200, 200, 300, 300);
  struct Case {
    int x, y;
    bool drawn;
  };
  // The square tested reaches 120 pixels right of and below the position.
  for (const Case& c : std::vector<Case>{{79, 100, false}, {80, 100, true}, {301, 250, false}}) {
    // Empties the cache, so resident bytes afterwards mean that this very draw loaded the picture.
    // With the clip from 200 to 300, x 79 reaches 199 and misses it, x 80 reaches 200 and touches
    // it, and 301 starts beyond it.
    ReleaseHandles();
    EXPECT_TRUE(DrawPictureResource(c.x, c.y, 1007, true)) << c.x;
    EXPECT_EQ(ResidentBytes() != 0, c.drawn) << c.x;
  }
  // Nothing is looked up, so even a missing picture "succeeds" there.
  EXPECT_TRUE(DrawPictureResource(0, 0, 1999, true));
  // From 100 the square reaches 220, inside the clip, so the lookup takes place and the missing id
  // is reported.
  EXPECT_FALSE(DrawPictureResource(100, 100, 1999, true));
}

}  // namespace
}  // namespace hullcat
