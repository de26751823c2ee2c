/*
 * Checks the decoding of the title file, the showing of its picture and the wait that follows. The
 * decoder is first fed short hand-made blocks. TitleFile then builds complete files, which the
 * TitleShow tests write to a scratch directory and pass to ShowTitlePicture before they inspect
 * pixels, palette, video mode and heap use. The wait is measured on a virtual clock, so it costs
 * no real time.
 */
#include "graphics/title_picture.h"

#include <gtest/gtest.h>

#include <vector>

#include "io/memory.h"
#include "platform/host/clock.h"
#include "platform/video/video_adapter.h"
#include "support/scratch_dir.h"

namespace hullcat {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(TitlePicture, DecodesBlocks) {
  struct Case {
    const char* what;
    Bytes file;
    Bytes output;
  };
  // A block is a 16-bit count of output bytes, low byte first, then its escape byte, then data in
  // which escape, count, value stands for a run. In the first case the count is 5 and the escape
  // 0: 0 3 7 gives three sevens, and 1 and 2 are copied. Decoding ends at a count of 0 or at the
  // end of the file.
  const std::vector<Case> cases = {
      {"a run and plain bytes", {5, 0, 0, 0, 3, 7, 1, 2}, {7, 7, 7, 1, 2}},
      {"a run of count 0 produces nothing", {2, 0, 9, 9, 0, 5, 4, 8, 0, 0}, {4, 8}},
      {"two blocks with their own escapes",
       {2, 0, 0xEE, 3, 0, 2, 0, 5, 5, 2, 6, 0, 0},
       {3, 0, 6, 6}},
      {"a block of count 0 ends the file", {1, 0, 0, 4, 0, 0, 1, 0, 0, 9}, {4}},
      {"a run token cut short produces nothing", {4, 0, 0, 1, 0, 2}, {1}},
      {"a run may overshoot its block", {2, 0, 0, 0, 3, 5, 1, 0, 0, 6}, {5, 5, 5, 6}},
  };
  for (const Case& c : cases) {
    Bytes out(8, 0xAA);
    size_t produced = DecodeTitleBlocks(c.file.data(), c.file.size(), out.data(), out.size());
    EXPECT_EQ(Bytes(out.begin(), out.begin() + produced), c.output) << c.what;
  }
}

TEST(TitlePicture, NeverWritesPastItsBuffer) {
  // A run of 200 sevens and two plain bytes make 202. The decoder is told of only 4 of the 6 bytes
  // in the buffer, so the last two act as guards that must keep 0xAA.
  const Bytes file = {202, 0, 0, 0, 200, 7, 1, 2, 0, 0};
  Bytes out(6, 0xAA);
  size_t produced = DecodeTitleBlocks(file.data(), file.size(), out.data(), 4);
  EXPECT_EQ(produced, 202u);  // counted, not written
  EXPECT_EQ(out, (Bytes{7, 7, 7, 7, 0xAA, 0xAA}));
}

// A title file: one block of runs for the pixels (each row its own colour), one
// plain block for the palette, and a block of `extraBytes` more.
Bytes TitleFile(size_t paletteBytes = kTitlePaletteBytes, size_t extraBytes = 0) {
  // The defaults give a valid file; other arguments make the decoded total too short or too long.
  const size_t pixelBytes = kTitlePixelBytes;
  Bytes file;
  auto put16 = [&](size_t v) {
    file.push_back(static_cast<uint8_t>(v));
    file.push_back(static_cast<uint8_t>(v >> 8));
  };
  put16(pixelBytes);
  file.push_back(0xFF);
  // A run's count is a single byte, so a row of 320 pixels needs two runs of 160. The value is the
  // row number, kept below 250 so that it never equals the escape 0xFF.
  for (size_t done = 0; done < pixelBytes; done += 160) {
    file.insert(file.end(), {0xFF, 160, static_cast<uint8_t>(done / 320 % 250)});
  }
  put16(paletteBytes);
  file.push_back(0xFF);
  // Values stay below 64, clear of the escape byte. Entry n of the palette starts at byte 3n,
  // which the palette checks rely on.
  for (size_t i = 0; i < paletteBytes; ++i)
    file.push_back(static_cast<uint8_t>(i % 64));
  if (extraBytes > 0) {
    put16(extraBytes);
    file.push_back(0xFF);
    file.insert(file.end(), extraBytes, 1);
  }
  put16(0);
  return file;
}

class TitleShow : public ::testing::Test {
 protected:
  // Starting in text mode makes a change of mode visible. TearDown repeats this and restores the
  // heap limit, so a test that stops early does not affect the next one.
  void SetUp() override { platform::BiosSetMode(platform::kBiosModeText); }
  void TearDown() override {
    platform::BiosSetMode(platform::kBiosModeText);
    SetHeapLimit(kDefaultHeapLimit);
  }
  test::ScratchDir dir_;
};

TEST_F(TitleShow, ShowsPixelsAndPalette) {
  dir_.Write("title.vn", TitleFile());
  // Gives entry 200 a colour the file does not hold, so the last check proves it was overwritten:
  // 600 % 64 = 24, not 1.
  platform::SetDac(200, {1, 2, 3});
  ASSERT_EQ(ShowTitlePicture(dir_.File("title.vn"), kTitleVideoMemory, true), 0);
  ASSERT_EQ(platform::CurrentVideoMode(), platform::VideoMode::kTitle);
  const uint8_t* screen = platform::VideoMemory();
  EXPECT_EQ(screen[0], 0);
  // Row 5, column 17: each pixel holds its row number, and the last pixel of the picture therefore
  // holds 199.
  EXPECT_EQ(screen[320 * 5 + 17], 5);
  EXPECT_EQ(screen[kTitlePixelBytes - 1], 199);
  platform::DacEntry last = platform::Dac(255);
  EXPECT_EQ(last.red, 765 % 64);
  EXPECT_EQ(last.blue, 767 % 64);
  EXPECT_EQ(platform::Dac(200).red, 600 % 64);
}

TEST_F(TitleShow, IntoAGivenTargetWithoutAModeChange) {
  dir_.Write("title.vn", TitleFile());
  Bytes target(kTitlePixelBytes, 0xAA);
  // With false the picture goes to the caller's buffer and the display stays in text mode.
  ASSERT_EQ(ShowTitlePicture(dir_.File("title.vn"), target.data(), false), 0);
  EXPECT_EQ(platform::CurrentVideoMode(), platform::VideoMode::kText);
  EXPECT_EQ(target[320 * 199], 199);
}

TEST_F(TitleShow, FailuresShowNothing) {
  struct Case {
    const char* what;
    Bytes file;
    uint32_t heapLimit;
    int16_t result;
  };
  // The built file takes about 2,000 bytes: a limit of 1000 stops the loading, while 10000 admits
  // the file but not the 64,000 pixels decoded from it.
  const std::vector<Case> cases = {
      {"one byte too many", TitleFile(kTitlePaletteBytes, 1), kDefaultHeapLimit, kTitleInvalidData},
      {"the palette cut short", TitleFile(700), kDefaultHeapLimit, kTitleInvalidData},
      {"an empty file", {}, kDefaultHeapLimit, kTitleInvalidData},
      {"larger than one block", Bytes(70000, 0), kDefaultHeapLimit, kTitleNoMemory},
      {"the file larger than the free memory", TitleFile(), 1000, kTitleNoMemory},
      {"no room left to decode it", TitleFile(), 10000, kTitleNoMemory},
  };
  // Baseline for the checks below: a failure at any stage must give back whatever memory it had
  // taken.
  const uint32_t inUse = HeapBytesInUse();
  for (const Case& c : cases) {
    dir_.Write("title.vn", c.file);
    SetHeapLimit(c.heapLimit);
    EXPECT_EQ(ShowTitlePicture(dir_.File("title.vn"), kTitleVideoMemory, true), c.result) << c.what;
    EXPECT_EQ(platform::CurrentVideoMode(), platform::VideoMode::kText) << c.what;
    EXPECT_EQ(HeapBytesInUse(), inUse) << c.what;
  }
  SetHeapLimit(kDefaultHeapLimit);
  EXPECT_EQ(ShowTitlePicture(dir_.File("missing.vn"), kTitleVideoMemory, true), 2);
  EXPECT_EQ(platform::CurrentVideoMode(), platform::VideoMode::kText);
  // A display that cannot open a window for the title: not shown, back in text mode.
  dir_.Write("title.vn", TitleFile());
  // Refuses each mode but text, so the switch to the title fails while the way back still works.
  // It has to be removed afterwards, or later tests could not change modes either.
  platform::SetModeChangeHook(
      [](platform::VideoMode mode) { return mode == platform::VideoMode::kText; });
  EXPECT_EQ(ShowTitlePicture(dir_.File("title.vn"), kTitleVideoMemory, true), kTitleNoDisplay);
  platform::SetModeChangeHook(nullptr);
  EXPECT_EQ(platform::CurrentVideoMode(), platform::VideoMode::kText);
  EXPECT_EQ(HeapBytesInUse(), inUse);
}

TEST(TitleWait, LastsAtLeastTheMinimumFromTheStart) {
  platform::UseVirtualClock(true);
  uint32_t start = platform::BiosTicks();
  WaitForTitle(true, start);
  // Exact equality is possible because the virtual clock moves in whole ticks and nothing else
  // takes time.
  EXPECT_EQ(platform::BiosTicks() - start, kTitleMinimumTicks);
  // Time already spent loading counts.
  start = platform::BiosTicks();
  for (int i = 0; i < 30; ++i)
    platform::IdleUntilNextTick();
  // The 30 ticks already spent cover the minimum, so no further tick may pass.
  WaitForTitle(true, start);
  EXPECT_EQ(platform::BiosTicks() - start, 30u);
  start = platform::BiosTicks();
  // With false there is no wait at all, even though no time has passed since the start.
  WaitForTitle(false, start);
  EXPECT_EQ(platform::BiosTicks(), start);
  // The clock setting is global, so real time is put back for the tests that follow.
  platform::UseVirtualClock(false);
}

}  // namespace
}  // namespace hullcat
