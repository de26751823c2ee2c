/*
 * Checks the conversion of video memory into 32-bit screen pixels. A test sets a mode, stores
 * pixels and colours in the global video state, calls Convert and looks into the buffer. The main
 * test uses random pictures and compares the pixels with the separately captured frame; the others
 * cover palette changes, text mode and a small video memory. The fixture goes back to text mode
 * and the default VBE configuration, since both outlast a test.
 */
#include "platform/display/screen_converter.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/backend/display_geometry.h"
#include "platform/video/frame.h"
#include "platform/video/vbe_bios.h"
#include "platform/video/video_adapter.h"
#include "platform/video/video_memory.h"

namespace hullcat::platform {
namespace {

// Packs the frame's three bytes as 0xRRGGBB, the form in which the converter writes its pixels.
uint32_t RgbAt(const Frame& frame, int x, int y) {
  const size_t at = 3 * (static_cast<size_t>(y) * frame.width + x);
  return static_cast<uint32_t>(frame.rgb[at]) << 16 | frame.rgb[at + 1] << 8 | frame.rgb[at + 2];
}

class ScreenConverterTest : public ::testing::Test {
 protected:
  void TearDown() override {
    BiosSetMode(kBiosModeText);
    VbeConfiguration() = {};
  }
  // Call this after setting the mode, as StorePixel writes to the mode in force. DAC levels and
  // register values are masked to six bits, 0 to 63.
  void RandomPicture(int width, int height) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x)
        StorePixel(x, y, static_cast<uint8_t>(rng_()));
    }
    for (int i = 0; i < 256; ++i) {
      SetDac(static_cast<uint8_t>(i),
             {static_cast<uint8_t>(rng_() & 63), static_cast<uint8_t>(rng_() & 63),
              static_cast<uint8_t>(rng_() & 63)});
    }
    for (uint8_t r = 0; r < 16; ++r)
      BiosSetPaletteRegister(r, static_cast<uint8_t>(rng_() & 0x3F));
  }
  // The fixed seed gives the same pictures in each run, so a failure can be repeated.
  std::mt19937 rng_{17};
  // The top byte of the filler is not zero, so an unwritten pixel cannot pass for a 24-bit colour.
  std::vector<uint32_t> screen_ = std::vector<uint32_t>(kScreenPixels, 0xDEADBEEF);
};

TEST_F(ScreenConverterTest, EveryModeShowsWhatAMonitorWould) {
  struct Case {
    const char* what;
    void (*set)();
    int width, height;
  };
  const Case cases[] = {
      {"16 colours", [] { BiosSetMode(kBiosModeVga16); }, 640, 480},
      {"VESA", [] { VbeSetMode(kVesaMode640x480, nullptr); }, 640, 480},
      {"title", [] { BiosSetMode(kBiosModeTitle); }, 320, 200},
  };
  for (const Case& c : cases) {
    c.set();
    RandomPicture(c.width, c.height);
    ScreenConverter converter;
    ASSERT_TRUE(converter.Convert(screen_.data())) << c.what;
    const Frame frame = CaptureVisibleFrame();
    int wrong = 0;
    for (int y = 0; y < kScreenHeightPx; ++y) {
      for (int x = 0; x < kScreenWidthPx; ++x) {
        const bool title = c.width == kTitleWidth;
        const uint32_t want =
            title ? RgbAt(frame, x / 2, TitleRowForScreenRow(y)) : RgbAt(frame, x, y);
        // The counter moves on only at a mismatch, so the first wrong pixel is reported by
        // position and the rest are merely counted, not printed one by one.
        if (screen_[static_cast<size_t>(y) * kScreenWidthPx + x] != want && wrong++ == 0) {
          ADD_FAILURE() << c.what << ": pixel " << x << "," << y;
        }
      }
    }
    EXPECT_EQ(wrong, 0) << c.what;
  }
}

TEST_F(ScreenConverterTest, APaletteChangeReachesTheNextFrame) {
  BiosSetMode(kBiosModeVga16);
  StorePixel(0, 0, 3);
  ScreenConverter converter;
  SetDac(3, {63, 0, 0});
  converter.Convert(screen_.data());
  EXPECT_EQ(screen_[0], 0xFF0000u);
  SetDac(3, {0, 63, 0});
  converter.Convert(screen_.data());
  EXPECT_EQ(screen_[0], 0x00FF00u);
  // The pixel still holds 3, but its register now leads to entry 9, so green must turn to blue
  // without a new pixel being stored.
  SetDac(9, {0, 0, 63});
  BiosSetPaletteRegister(3, 9);
  converter.Convert(screen_.data());
  EXPECT_EQ(screen_[0], 0x0000FFu);
  // The same pixel value means another DAC entry in the VESA mode.
  VbeSetMode(kVesaMode640x480, nullptr);
  // Value 9 now picks DAC entry 9 itself, which is still blue. The converter is the same one as
  // before, so it must not keep the colours of the old mode.
  StorePixel(0, 0, 9);
  converter.Convert(screen_.data());
  EXPECT_EQ(screen_[0], 0x0000FFu);
}

TEST_F(ScreenConverterTest, TextModeGivesNothingAndSmallMemoryShowsBlackBelowItsEnd) {
  ScreenConverter converter;
  BiosSetMode(kBiosModeText);
  EXPECT_FALSE(converter.Convert(screen_.data()));
  // The filler is still there: a refused conversion leaves the buffer as it was.
  EXPECT_EQ(screen_[0], 0xDEADBEEFu);
  VbeConfiguration().memoryBlocks = 4;  // 256 KB: rows 0 to 409 and a part of 410
  VbeSetMode(kVesaMode640x480, nullptr);
  // With entry 0 white, zeroed memory shows as white and differs from the black below its end. At
  // one byte per pixel, 4 * 65536 = 262144 bytes make index 262143 the last white pixel and 262144
  // the first black one.
  SetDac(0, {63, 63, 63});
  ASSERT_TRUE(converter.Convert(screen_.data()));
  EXPECT_EQ(screen_[4 * 65536 - 1], 0xFFFFFFu);
  EXPECT_EQ(screen_[4 * 65536], 0u);
  EXPECT_EQ(screen_[kScreenPixels - 1], 0u);
}

}  // namespace
}  // namespace hullcat::platform
