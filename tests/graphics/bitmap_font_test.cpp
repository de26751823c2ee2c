#include "graphics/bitmap_font.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/viewport.h"
#include "io/memory.h"
#include "io/resource_cache.h"
#include "support/resource_fixture.h"
#include "support/small_screen.h"
#include "support/test_font.h"

namespace hullcat {
namespace {

using test::SmallScreen;
using test::TestFontDesign;

// 'A': 3 pixels wide; 'B': 9 wide (two bytes a row); 'z': width 0; accent font.
TestFontDesign Design() {
  TestFontDesign design;
  design.height = 2;
  design.accents = true;
  design.glyphs['A'] = {{"#.#", "a#."}};
  design.glyphs['B'] = {{"#.......#", "#########"}};
  design.glyphs['C'] = {{"a#", "aa"}};
  design.glyphs['z'] = {{}};
  return design;
}

class BitmapFontTest : public ::testing::Test {
 protected:
  void SetUp() override { font = test::LoadTestFont(test::MakeTestFont(Design())); }
  void TearDown() override { delete font; }
  BitmapFont* font = nullptr;
};

TEST_F(BitmapFontTest, MeasuresWidthsAndHeight) {
  EXPECT_EQ(font->Width("AB"), 12);
  EXPECT_EQ(font->Width("AzzA"), 6);
  EXPECT_EQ(font->Width("?"), 0);
  EXPECT_EQ(font->Height("anything"), 2);
  EXPECT_EQ(font->renderBufferSize, 2u * kRenderBufferStride);
}

TEST_F(BitmapFontTest, GlyphsJoinAtAnyBitOffset) {
  for (int x : {0, 5, 13}) {
    SmallScreen screen(40, 2);
    pen.drawColor = 9;
    font->Draw(x, 0, "AzB");  // the zero-width glyph neither draws nor moves the pen
    const std::string pad(static_cast<size_t>(x), '.');
    EXPECT_EQ(screen.Row(0), pad + "9.99.......9" + std::string(28 - x, '.')) << x;
    EXPECT_EQ(screen.Row(1), pad + "29.999999999" + std::string(28 - x, '.')) << x;
  }
}

TEST(FontView, AllGlyphsAtOnceAreTheGlyphsOneByOne) {
  // Sound, damaged and cut fonts: every character's width, rows and accent pixels
  // read in one pass are those the single look-ups give.
  const tools::Bytes good = test::MakeTestFont(Design());
  std::vector<tools::Bytes> fonts = {good, good, good, good, good};
  fonts[1][kFontTableOffsetField] = 0xF0;  // the glyph table beyond the data
  fonts[1][kFontTableOffsetField + 1] = 0xFF;
  fonts[2][test::TestFontRecord('B') + 1] = 0xFF;  // a bitmap beyond the data
  fonts[3][test::TestFontRecord('A') + kFontGlyphWidthField + 1] = 0xEA;  // wider than its rows
  fonts[4].resize(fonts[4].size() - 8);  // the last accent list cut short
  for (size_t f = 0; f < fonts.size(); ++f) {
    const FontView view(fonts[f].data(), static_cast<uint32_t>(fonts[f].size()));
    std::array<FontView::Glyph, kFontGlyphCount> glyphs;
    view.AllGlyphs(glyphs);
    for (int c = 0; c < kFontGlyphCount; ++c) {
      const auto ch = static_cast<uint8_t>(c);
      EXPECT_EQ(glyphs[c].width, view.GlyphWidth(ch)) << "font " << f << ", glyph " << c;
      EXPECT_EQ(glyphs[c].bitmap, view.GlyphBitmap(ch)) << "font " << f << ", glyph " << c;
      EXPECT_EQ(glyphs[c].accents.pairs, view.GlyphAccents(ch).pairs) << "font " << f << ", " << c;
      EXPECT_EQ(glyphs[c].accents.count, view.GlyphAccents(ch).count) << "font " << f << ", " << c;
    }
  }
}

TEST_F(BitmapFontTest, TransferStartsAtTheByteColumnOfX) {
  // A recording engine shows the transfer: x = 13 starts at byte column 1, the first
  // glyph's bits from bit 5 of the first byte.
  struct Recorder : SurfaceDriver {
    Recorder(uint8_t* p) : SurfaceDriver(Colors::kTwoFiftySix, p, 64, 2) {}
    void BlitRows(int xByte, int, int bytesWide, int, int, uint8_t,
                  const uint8_t* buffer) override {
      calls.push_back({xByte, bytesWide, buffer[0]});
    }
    struct Call {
      int xByte, bytesWide;
      uint8_t firstByte;
    };
    std::vector<Call> calls;
  };
  std::vector<uint8_t> pixels(128);
  Recorder recorder(pixels.data());
  SetActiveDriver(&recorder);
  font->Draw(13, 0, "A");
  ASSERT_EQ(recorder.calls.size(), 1u);
  EXPECT_EQ(recorder.calls[0].xByte, 1);
  EXPECT_EQ(recorder.calls[0].bytesWide, 1);
  EXPECT_EQ(recorder.calls[0].firstByte, 0x05);  // "#.#" from bit 5 on
  SetActiveDriver(nullptr);
}

TEST_F(BitmapFontTest, BackgroundBoxIsExactlyAsWideAsTheText) {
  SmallScreen screen(24, 2);
  pen.drawColor = 15;
  pen.textBackColor = 6;
  font->Draw(5, 0, "AA");
  EXPECT_EQ(screen.Row(0), ".....F6FF6F.............");
  EXPECT_EQ(screen.Row(1), ".....2F62F6.............");
}

TEST_F(BitmapFontTest, TheBackgroundFillsTheTextBoxWhereNoGlyphPixelIs) {
  // The same text drawn without a background shows the glyph and accent pixels;
  // with one, every other pixel of the box from x to the end of the text, cut to the
  // surface and (with pen.clipText) to the clip, is the background and nothing outside.
  struct Case {
    const char* what;
    int x, y;
    bool clip;
    int16_t clipLeft, clipTop, clipRight, clipBottom;
  };
  const std::vector<Case> cases = {
      {"within a byte's bits", 5, 1, false, 0, 0, 0, 0},
      {"on a byte", 8, 0, false, 0, 0, 0, 0},
      {"cut by the left edge", -3, 1, false, 0, 0, 0, 0},
      {"cut by the right edge", 15, 1, false, 0, 0, 0, 0},
      {"cut by the top and bottom edges", 2, -1, false, 0, 0, 0, 0},
      {"cut by the clip on every side", 4, 0, true, 7, 1, 13, 1},
      {"clip inside one glyph", 4, 2, true, 9, 0, 10, 3},
  };
  constexpr int kWidth = 24, kHeight = 4;
  constexpr uint8_t kScreen = 1, kBack = 6, kText = 15, kAccent = 14;
  const std::string text = "ABA";
  const int textWidth = font->Width(text);
  for (const Case& c : cases) {
    std::vector<uint8_t> glyphsOnly;
    for (int pass = 0; pass < 2; ++pass) {
      SmallScreen screen(kWidth, kHeight);
      screen.Fill(kScreen);
      if (c.clip) SetClip(c.clipLeft, c.clipTop, c.clipRight, c.clipBottom);
      pen.clipText = c.clip;
      pen.drawColor = kText;
      pen.textAccentColor = kAccent;
      pen.textBackColor = pass == 0 ? -1 : kBack;
      font->Draw(c.x, c.y, text);
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
          if (pass == 0) {
            glyphsOnly.push_back(screen.at(x, y));
            continue;
          }
          const bool inClip = !c.clip || (x >= c.clipLeft && x <= c.clipRight && y >= c.clipTop &&
                                          y <= c.clipBottom);
          const bool inBox = x >= c.x && x < c.x + textWidth && y >= c.y && y < c.y + 2 && inClip;
          const uint8_t glyph = glyphsOnly[static_cast<size_t>(y) * kWidth + x];
          const uint8_t want = glyph != kScreen ? glyph : inBox ? kBack : kScreen;
          EXPECT_EQ(screen.at(x, y), want) << c.what << ", pixel " << x << "," << y;
        }
      }
      pen.clipText = false;
    }
  }
}

TEST_F(BitmapFontTest, ClippedTextLeavesThePixelsLeftOfTheClip) {
  SmallScreen screen(32, 2);
  pen.clipText = true;
  SetClip(13, 0, 31, 1);
  pen.drawColor = 9;
  font->Draw(8, 0, "BAA");  // B covers 8..16, then A at 17 and 20
  EXPECT_EQ(screen.Row(0), "................99.99.9.........");
  EXPECT_EQ(screen.Row(1), ".............999929.29..........");
  pen.clipText = false;
}

TEST_F(BitmapFontTest, ClipOffStillKeepsTextInsideTheSurface) {
  SmallScreen screen(16, 2);
  pen.drawColor = 9;
  font->Draw(-2, 0, "AB");  // A's last column is at x = 0
  font->Draw(14, 0, "B");
  EXPECT_EQ(screen.Row(0), "99.......9....9.");
}

TEST_F(BitmapFontTest, TextOutsideTheClipRowsIsSkipped) {
  SmallScreen screen(8, 8);
  SetClip(0, 3, 7, 5);
  pen.drawColor = 9;
  font->Draw(0, 6, "A");  // y > pen.clipBottom
  font->Draw(0, 0, "A");  // y + height < pen.clipTop
  EXPECT_TRUE(screen.RowsUsed().empty());
}

TEST(BitmapFont, DamagedFontsDrawWhatIsValid) {
  tools::Bytes good = test::MakeTestFont(Design());
  struct Case {
    const char* what;
    size_t offset;
    uint16_t value;
    int widthAB;
  };
  const std::vector<Case> cases = {
      {"glyph table beyond the data", kFontTableOffsetField, 0xFFF0, 0},
      {"bitmap offset beyond the data", test::TestFontRecord('B'), 0xFFF0, 12},
      {"glyph wider than its bitmap", test::TestFontRecord('A') + kFontGlyphWidthField, 60000,
       60009},
      {"height beyond the data", 12 + kFontHeightField, 800, 12},
  };
  for (const Case& c : cases) {
    tools::Bytes bytes = good;
    bytes[c.offset] = static_cast<uint8_t>(c.value);
    bytes[c.offset + 1] = static_cast<uint8_t>(c.value >> 8);
    BitmapFont* font = test::LoadTestFont(bytes);
    SmallScreen screen(64, 8);
    pen.drawColor = 9;
    EXPECT_EQ(font->Width("AB"), c.widthAB) << c.what;
    font->Draw(1, 0, "AB");
    font->Draw(60, 7, "BA");
    delete font;
  }
  // The last glyph claims three accent pixels, but the data ends after the first.
  tools::Bytes bytes = good;
  bytes.resize(bytes.size() - 8);
  BitmapFont* font = test::LoadTestFont(bytes);
  SmallScreen screen(4, 2);
  pen.drawColor = 9;
  font->Draw(0, 0, "C");
  EXPECT_EQ(screen.Row(0), "29..");
  EXPECT_EQ(screen.Row(1), "....");
  delete font;
}

TEST(BitmapFont, LoadingDiscardsCachedBlocksFirst) {
  const tools::Bytes bytes = test::MakeTestFont(Design());
  test::ResourceState state;
  state.Install({{1, tools::Bytes(3000, 1)}});
  UnlockHandle(LoadRawResource(1));
  // The font and its render buffer fit only once the cached block is gone.
  SetHeapLimit(HeapBytesInUse() - 3000 + static_cast<uint32_t>(bytes.size()) + 1000);
  BitmapFont* font = test::LoadTestFont(bytes);
  SetHeapLimit(kDefaultHeapLimit);
  EXPECT_NE(font->data, nullptr);
  EXPECT_NE(font->renderBuffer, nullptr);
  EXPECT_EQ(ResidentBytes(), 0u);
  delete font;
}

TEST(BitmapFont, TooLargeOrNoMemoryLeavesTheFontWithoutData) {
  tools::Bytes big(kMaxFontDataSize + 1, 0);
  BitmapFont* font = test::LoadTestFont(big);
  EXPECT_EQ(font->data, nullptr);
  EXPECT_EQ(font->Width("A"), 0);
  delete font;

  const tools::Bytes bytes = test::MakeTestFont(Design());
  SetHeapLimit(HeapBytesInUse() + static_cast<uint32_t>(bytes.size()));
  font = test::LoadTestFont(bytes);
  SetHeapLimit(kDefaultHeapLimit);
  EXPECT_EQ(font->data, nullptr);
  EXPECT_EQ(font->renderBuffer, nullptr);
  EXPECT_EQ(font->Height("A"), 0);
  SmallScreen screen(8, 2);
  font->Draw(0, 0, "A");
  EXPECT_TRUE(screen.RowsUsed().empty());
  delete font;
}

}  // namespace
}  // namespace hullcat
