/*
 * Checks drawing a picture resource in a numbered slot, where each slot has 16 DAC entries of its
 * own in 256-colour mode, while 16-colour mode maps the picture to UI colours. The fixture
 * installs two small resources, and each test calls Use to choose the mode before drawing. The
 * result is then read from a surface of four pixels and from the DAC.
 */
#include "graphics/picture_slots.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "graphics/draw_state.h"
#include "graphics/graphics_state.h"
#include "graphics/picture.h"
#include "graphics/surface_driver.h"
#include "graphics/viewport.h"
#include "platform/video/video_adapter.h"
#include "support/resource_fixture.h"

namespace hullcat {
namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint16_t kPicture = 7;
// This resource is marked as a 256-colour picture, yet its leading bytes also form a valid
// 16-colour one.
constexpr uint16_t kWidePicture = 8;

// A 2 x 1 picture of `kind`: its first own colour (10) on the left, UI colour 3 on
// the right; its own colours are a red, then greys.
Bytes TwoPixels(uint8_t kind) {
  Bytes b = {0, kind, 2, 0, 1, 0, 63, 0, 0};
  for (int i = 1; i < kPicture16Colors; ++i)
    b.insert(b.end(), 3, static_cast<uint8_t>(10 * i));
  // The low nibble is the left pixel, so 0x3A is 10 followed by 3.
  b.push_back(0x3A);
  // Zeros fill it up to the header, the 256-colour palette and two pixels of one byte each, the
  // size this kind needs.
  if (kind == kPictureKind256) b.resize(6 + 3 * kPicture256Colors + 2, 0);
  return b;
}

class PictureSlots : public ::testing::Test {
 protected:
  PictureSlots() {
    resources_.Install({{kPicture, tools::PackResource(TwoPixels('P'))},
                        {kWidePicture, tools::PackResource(TwoPixels(kPictureKind256))}});
  }
  void Use(bool mode256) {
    graphics.colors256 = mode256;
    std::fill(pixels_.begin(), pixels_.end(), 0);
    driver_ = std::make_unique<SurfaceDriver>(
        mode256 ? SurfaceDriver::Colors::kTwoFiftySix : SurfaceDriver::Colors::kSixteen,
        pixels_.data(), 4, 1);
    drawing.activeDriver = driver_.get();
    SetOrigin(0, 0);
    ResetClip();
    // The DAC is cleared after the mode is set, so an entry that is not 0 later was written by the
    // drawing.
    platform::BiosSetMode(platform::kBiosModeVga16);
    for (int i = 0; i < 256; ++i)
      platform::SetDac(static_cast<uint8_t>(i), {0, 0, 0});
  }
  // The global pointer is cleared here because driver_ is destroyed right after this body and
  // would leave it dangling.
  ~PictureSlots() override {
    graphics.colors256 = false;
    drawing.activeDriver = nullptr;
    platform::BiosSetMode(platform::kBiosModeText);
  }
  static int Green(int index) { return platform::Dac(static_cast<uint8_t>(index)).green; }
  static int Red(int index) { return platform::Dac(static_cast<uint8_t>(index)).red; }

  test::ResourceState resources_;
  std::vector<uint8_t> pixels_ = std::vector<uint8_t>(4, 0);
  std::unique_ptr<SurfaceDriver> driver_;
};

TEST_F(PictureSlots, EachSlotHasColoursOfItsOwnIn256ColourMode) {
  for (int slot = 0; slot < kPictureSlots; ++slot) {
    // Run again for each slot, so that neither pixels nor colours of the previous slot remain.
    Use(true);
    ASSERT_TRUE(DrawPictureInSlot(1, 0, kPicture, slot)) << slot;
    // Slot 0 starts at 192, so its pixels become 202 and 195; slot 3 starts at 240 and can reach
    // 255 at most.
    const int base = 192 + 16 * slot;
    EXPECT_EQ(pixels_, (std::vector<uint8_t>{0, static_cast<uint8_t>(base + 10),
                                             static_cast<uint8_t>(base + 3), 0}))
        << slot;
    EXPECT_EQ(Red(base + 10), 63) << "its own colour, slot " << slot;
    EXPECT_EQ(Green(base + 3), 60) << "the UI colour 3 copied, slot " << slot;
    EXPECT_EQ(Red(10), 0) << "the UI's picture colours untouched, slot " << slot;
  }
}

TEST_F(PictureSlots, SixteenColourModeDrawsTheNearestUiColours) {
  Use(false);
  ASSERT_TRUE(DrawPictureInSlot(0, 0, kPicture, 3));
  EXPECT_EQ(pixels_, (std::vector<uint8_t>{4, 3, 0, 0}));  // the red as UI red, 3 as it is
  EXPECT_EQ(Red(10), 0);
  EXPECT_TRUE(DrawPictureInSlot(2, 0, kWidePicture, 0));  // read as a 16-colour one here
}

TEST_F(PictureSlots, NothingForAMissingPictureASlotOutOfRangeOrA256ColourResource) {
  Use(true);
  EXPECT_FALSE(DrawPictureInSlot(0, 0, 99, 0));
  // Slots count from 0, so kPictureSlots itself is the first number past the end.
  EXPECT_FALSE(DrawPictureInSlot(0, 0, kPicture, kPictureSlots));
  EXPECT_FALSE(DrawPictureInSlot(0, 0, kPicture, -1));
  // Refused for its kind only: the slot is valid, and the previous test draws the same resource in
  // 16-colour mode.
  EXPECT_FALSE(DrawPictureInSlot(0, 0, kWidePicture, 0));
  EXPECT_EQ(pixels_, (std::vector<uint8_t>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace hullcat
