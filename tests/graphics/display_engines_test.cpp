// The engines of the two adapters against the memory-surface engine: the same long
// seeded sequence of drawing operations must leave the same pixels on each, and the
// register and window behaviour the engines are built on holds at the edges.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/frames.h"
#include "graphics/surface_driver.h"
#include "graphics/text.h"
#include "graphics/vesa_driver.h"
#include "graphics/vesa_probe.h"
#include "graphics/vga16_driver.h"
#include "graphics/viewport.h"
#include "platform/video/vbe_bios.h"
#include "platform/video/vesa_memory.h"
#include "platform/video/vga_planes.h"
#include "platform/video/video_adapter.h"
#include "platform/video/video_memory.h"
#include "support/test_font.h"

namespace hullcat {
namespace {

using platform::VbeConfiguration;

constexpr int kWidth = 640;

struct EngineKind {
  const char* name;
  bool colors256;
  void (*configure)();  // the emulated VESA BIOS for this engine
};

const EngineKind kEngines[] = {
    {"VGA, 16 colours", false, [] {}},
    {"VESA, window A for both", true, [] {}},
    {"VESA, 4 KB steps, reading through A and writing through B", true,
     [] {
       VbeConfiguration().granularityKb = 4;
       VbeConfiguration().windowAAttributes = 0x03;
       VbeConfiguration().windowBAttributes = 0x05;
       VbeConfiguration().windowBSegment = 0xA000;
     }},
    {"VESA, window B alone at B000h, 16 KB steps", true,
     [] {
       VbeConfiguration().granularityKb = 16;
       VbeConfiguration().windowAAttributes = 0x00;
       VbeConfiguration().windowBAttributes = 0x07;
       VbeConfiguration().windowBSegment = 0xB000;
     }},
};

// The engine of a kind on the emulated adapter, made the way the graphics start
// makes it; nullptr on failure.
GraphicsDriver* MakeEngine(const EngineKind& kind) {
  VbeConfiguration() = {};
  platform::SetModeChangeHook(nullptr);
  kind.configure();
  if (!kind.colors256) return Vga16Driver::Create(platform::kBiosModeVga16);
  return VesaDriver::Create(vesa.vesaModeRecord);
}

int RowsOf(const EngineKind& kind) {
  return kind.colors256 ? 820 : Vga16Driver::kRowsInPlanes;
}

// A memory surface with the pixel rules of the kind's mode.
struct Reference {
  explicit Reference(const EngineKind& kind)
      : pixels(static_cast<size_t>(kWidth) * RowsOf(kind), 0),
        driver(
            kind.colors256 ? SurfaceDriver::Colors::kTwoFiftySix : SurfaceDriver::Colors::kSixteen,
            pixels.data(), kWidth, RowsOf(kind)) {}
  std::vector<uint8_t> pixels;
  SurfaceDriver driver;
};

// The first pixel where the adapter's memory and the reference differ, as text;
// empty when they agree.
std::string FirstDifference(const std::vector<uint8_t>& reference, int rows) {
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const uint8_t want = reference[static_cast<size_t>(y) * kWidth + x];
      const uint8_t got = platform::PixelAt(x, y);
      if (want != got) {
        return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
               std::to_string(got) + ", the memory surface has " + std::to_string(want);
      }
    }
  }
  return "";
}

// A seeded sequence of engine operations: pixels, patterned lines, fills of every
// width (within a byte, across bytes, across the 64 KB banks), images with every
// write mode, colour base and transparent value, glyph rows, row copies and pixel
// reads. The same seed gives the same calls, whatever the engine.
class EngineOps {
 public:
  EngineOps(uint32_t seed, int rows) : rng_(seed), rows_(rows) {}

  // Runs `count` operations; the pixels read back are appended to `reads`.
  void Run(GraphicsDriver& d, int count, std::vector<uint8_t>& reads) {
    for (int i = 0; i < count; ++i)
      One(d, reads);
  }

 private:
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  uint8_t Byte() { return static_cast<uint8_t>(Int(0, 255)); }
  uint8_t Mode() { return static_cast<uint8_t>(Int(0, 3)); }
  uint8_t Pattern() {
    static const uint8_t kPatterns[] = {0xFF, 0xFF, 0x80, 0xAA, 0x55, 0x0F};
    return Int(0, 6) == 6 ? Byte() : kPatterns[Int(0, 5)];
  }
  int X() { return Int(0, kWidth - 1); }
  // Rows near the places where a 64 KB bank ends are drawn on more often.
  int Y() {
    if (Int(0, 3) == 0) {
      const int bank = Int(1, 7);
      return std::min(rows_ - 1, std::max(0, bank * 65536 / kWidth + Int(-2, 2)));
    }
    return Int(0, rows_ - 1);
  }
  void Order(int& a, int& b) {
    if (a > b) std::swap(a, b);
  }

  void One(GraphicsDriver& d, std::vector<uint8_t>& reads) {
    switch (Int(0, 10)) {
      case 0:
        d.PutPixel(X(), Y(), Byte(), Mode());
        break;
      case 1: {
        int x1 = X(), x2 = X();
        Order(x1, x2);
        d.HLine(x1, Y(), x2, Pattern(), Byte(), Mode());
        break;
      }
      case 2: {
        const int x = X();
        int y1 = Y(), y2 = std::min(rows_ - 1, y1 + Int(0, 120));
        d.VLine(x, y1, y2, Pattern(), Byte(), Mode());
        break;
      }
      case 3:
      case 4: {
        // Narrow ones often stay within one byte of the planes.
        const int x1 = X();
        const int x2 = std::min(kWidth - 1, x1 + (Int(0, 2) == 0 ? Int(0, 7) : Int(0, 300)));
        const int y1 = Y();
        const int y2 = std::min(rows_ - 1, y1 + Int(0, 12));
        uint8_t pattern[8];
        for (uint8_t& p : pattern)
          p = Pattern();
        d.FillRect(x1, y1, x2, y2, pattern, Byte(), Mode());
        break;
      }
      case 5:
      case 6:
        Image(d);
        break;
      case 7: {
        const int bytesWide = Int(1, 10);
        const int xByte = Int(0, kWidth / 8 - bytesWide);
        const int rows = Int(1, 14);
        const int y = Int(0, rows_ - rows);
        const int stride = bytesWide + Int(0, 3);
        std::vector<uint8_t> bits(static_cast<size_t>(stride) * rows);
        for (uint8_t& b : bits)
          b = Int(0, 2) == 0 ? 0 : Byte();
        d.BlitRows(xByte, y, bytesWide, rows, stride, Byte(), bits.data());
        break;
      }
      case 8: {
        const int count = Int(1, 30);
        int from = Int(0, rows_ - count), to = Int(0, rows_ - count);
        if (std::abs(from - to) < count) to = from + count <= rows_ - count ? from + count : 0;
        if (std::abs(from - to) >= count) d.CopyRows(from, to, count);
        break;
      }
      case 9:
        for (int k = 0; k < 4; ++k)
          reads.push_back(d.GetPixel(X(), Y()));
        break;
      default:
        d.ResetAdapter();
        break;
    }
  }

  void Image(GraphicsDriver& d) {
    const int w = Int(1, 48), h = Int(1, 12);
    const int x1 = Int(0, kWidth - w), y1 = Int(0, rows_ - h);
    const int stride = w + Int(0, 5);
    std::vector<uint8_t> source(static_cast<size_t>(stride) * h);
    for (uint8_t& v : source)
      v = Int(0, 3) == 0 ? static_cast<uint8_t>(Int(0, 2)) : Byte();
    int transparent = -1;
    uint8_t zeroColor = Byte();
    uint8_t mode = Mode();
    switch (Int(0, 4)) {
      case 0:
        // Nothing to skip or substitute: the direct row copy.
        transparent = 0;
        zeroColor = 0;
        mode = kWriteReplace;
        break;
      case 1:
        transparent = 2;
        break;
      case 2:
        transparent = Byte();
        break;
      case 3:
        // Each engine has its own rule for a transparent 0 (the reference too).
        transparent = 0;
        break;
      default:
        break;
    }
    static const uint8_t kBases[] = {0, 0, 8, 113, 250};
    pen.pictureColorBase = kBases[Int(0, 4)];
    d.PutImage(x1, y1, x1 + w - 1, y1 + h - 1, stride, source.data(), transparent, zeroColor, mode);
    pen.pictureColorBase = 0;
  }

  std::mt19937 rng_;
  int rows_;
};

// The same through the drawing state: clipped and thick lines, checkerboards,
// pattern fills, images partly outside the clip, frames, row copies and text, with
// and without clipping and backgrounds.
class DrawingOps {
 public:
  explicit DrawingOps(uint32_t seed) : rng_(seed) {
    for (int i = 0; i < 4 + 24 * 10; ++i)
      image_.push_back(static_cast<uint8_t>(Int(0, 3) == 0 ? 0 : Int(0, 255)));
    image_[0] = 24;
    image_[1] = 0;
    image_[2] = 10;
    image_[3] = 0;
  }

  void Run(int count) {
    for (int i = 0; i < count; ++i)
      One();
    ResetClip();
    SetOrigin(0, 0);
  }

 private:
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  uint8_t Byte() { return static_cast<uint8_t>(Int(0, 255)); }

  void One() {
    switch (Int(0, 9)) {
      case 0:
        SetClip(static_cast<int16_t>(Int(0, 300)), static_cast<int16_t>(Int(0, 300)),
                static_cast<int16_t>(Int(300, 639)), static_cast<int16_t>(Int(300, 700)));
        break;
      case 1:
        ResetClip();
        SetOrigin(static_cast<int16_t>(Int(-20, 100)), static_cast<int16_t>(Int(-20, 100)));
        break;
      case 2:
        pen.drawColor = Byte();
        pen.writeMode = static_cast<uint8_t>(Int(0, 3));
        pen.linePattern = Int(0, 1) ? 0xFF : Byte();
        pen.lineWidth = static_cast<uint8_t>(Int(0, 3));
        DrawRect(Int(-30, 600), Int(-30, 500), Int(0, 660), Int(0, 520));
        break;
      case 3:
        pen.writeMode = static_cast<uint8_t>(Int(0, 3));
        FillRect(Int(-30, 620), Int(-30, 500), Int(0, 660), Int(0, 520), Byte());
        break;
      case 4: {
        uint8_t pattern[8];
        for (uint8_t& p : pattern)
          p = Byte();
        SetFillPattern(pattern);
        pen.drawColor = Byte();
        pen.writeMode = kWriteReplace;
        FillRectPattern(Int(0, 600), Int(0, 500), Int(0, 639), Int(0, 520), Byte());
        break;
      }
      case 5:
        pen.writeMode = static_cast<uint8_t>(Int(0, 3));
        pen.pictureColorBase = static_cast<uint8_t>(Int(0, 1) ? 0 : 113);
        PutImage(Int(-30, 630), Int(-10, 500), image_.data(), Byte(), Int(0, 1) ? -1 : 0);
        pen.pictureColorBase = 0;
        break;
      case 6:
        DrawRaisedFrame(Int(0, 300), Int(0, 300), Int(300, 639), Int(300, 479));
        DrawSunkenFrame(Int(0, 300), Int(0, 300), Int(300, 639), Int(300, 479));
        break;
      case 7:
        CopyScreenRows(Int(0, 460), Int(520, 780), Int(1, 19));
        break;
      default: {
        pen.drawColor = Byte();
        pen.clipText = Int(0, 1) == 1;
        pen.textBackColor = static_cast<int16_t>(Int(0, 1) ? -1 : Byte());
        pen.textAccentColor = Byte();
        pen.textAlignH = static_cast<uint8_t>(Int(0, 2));
        static const char* kTexts[] = {"Hull", "ARMED CARRIER", "Mk 7 Photon", "xyz"};
        OutTextXY(Int(-40, 640), Int(-10, 500), kTexts[Int(0, 3)]);
        break;
      }
    }
  }

  std::mt19937 rng_;
  std::vector<uint8_t> image_;
};

BitmapFont* TestFont(bool colors256) {
  test::TestFontDesign design;
  design.height = 9;
  design.accents = true;
  const std::vector<std::string> glyph = {"#..##", ".#..#", "##.#.", "..###", "#.#..",
                                          ".###.", "#...#", "a.#.#", ".##.."};
  for (int c = 32; c < 127; ++c) {
    std::vector<std::string> rows = glyph;
    // Widths from 1 to 9 pixels so that glyphs land on every bit of a byte.
    const int width = 1 + c % 9;
    for (std::string& row : rows)
      row = (row + row).substr(c % 3, width);
    design.glyphs[static_cast<uint8_t>(c)] = {rows};
  }
  return test::LoadTestFont(test::MakeTestFont(design), colors256);
}

class DisplayEngines : public ::testing::Test {
 protected:
  void TearDown() override {
    drawing.activeDriver = nullptr;
    ClearFonts();
    pen.pictureColorBase = 0;
    platform::BiosSetMode(platform::kBiosModeText);
    VbeConfiguration() = {};
    vesa.currentBank = vesa.secondaryBank = 0;
  }
};

TEST_F(DisplayEngines, DrawTheSamePixelsAsTheMemorySurface) {
  constexpr uint32_t kSeed = 1707;
  constexpr int kRounds = 12;
  constexpr int kOpsPerRound = 250;
  for (const EngineKind& kind : kEngines) {
    std::unique_ptr<GraphicsDriver> engine(MakeEngine(kind));
    ASSERT_NE(engine, nullptr) << kind.name;
    Reference reference(kind);
    EngineOps onEngine(kSeed, RowsOf(kind));
    EngineOps onSurface(kSeed, RowsOf(kind));
    for (int round = 0; round < kRounds; ++round) {
      std::vector<uint8_t> engineReads, surfaceReads;
      onEngine.Run(*engine, kOpsPerRound, engineReads);
      onSurface.Run(reference.driver, kOpsPerRound, surfaceReads);
      const std::string difference = FirstDifference(reference.pixels, RowsOf(kind));
      ASSERT_EQ(difference, "") << kind.name << ", after operation " << (round + 1) * kOpsPerRound;
      ASSERT_EQ(engineReads, surfaceReads) << kind.name << ", pixels read in round " << round;
    }
  }
}

TEST_F(DisplayEngines, DrawTheSameThroughTheDrawingStateAndText) {
  constexpr uint32_t kSeed = 1708;
  for (const EngineKind& kind : kEngines) {
    std::unique_ptr<GraphicsDriver> engine(MakeEngine(kind));
    ASSERT_NE(engine, nullptr) << kind.name;
    Reference reference(kind);
    for (int pass = 0; pass < 2; ++pass) {
      GraphicsDriver* target = pass == 0 ? engine.get() : &reference.driver;
      target->height = static_cast<int16_t>(RowsOf(kind));
      SetActiveDriver(target);
      InstallFont(0, TestFont(kind.colors256));
      DrawingOps(kSeed).Run(600);
      ClearFonts();
    }
    EXPECT_EQ(FirstDifference(reference.pixels, RowsOf(kind)), "") << kind.name;
  }
}

TEST_F(DisplayEngines, OnlyTheVgaLeavesPixelsOfValueZeroAloneWhenZeroIsTransparent) {
  const uint8_t source[3] = {0, 5, 250};
  std::vector<uint8_t> row;
  for (const EngineKind* kind : {&kEngines[0], &kEngines[1]}) {
    std::unique_ptr<GraphicsDriver> engine(MakeEngine(*kind));
    ASSERT_NE(engine, nullptr);
    engine->FillRect(0, 0, 15, 0, kSolidPattern, 7, kWriteReplace);
    pen.pictureColorBase = 8;
    engine->PutImage(0, 0, 2, 0, 3, source, 0, 9, kWriteReplace);
    pen.pictureColorBase = 0;
    row.clear();
    for (int x = 0; x < 3; ++x)
      row.push_back(platform::PixelAt(x, 0));
    if (kind->colors256) {
      // 0 + 8 = 8 is no longer 0 and not transparent; 250 + 8 wraps to 2.
      EXPECT_EQ(row, (std::vector<uint8_t>{8, 13, 2}));
      engine->PutImage(0, 0, 0, 0, 1, source, 0, 9, kWriteReplace);
      EXPECT_EQ(platform::PixelAt(0, 0), 9) << "VESA writes zeroColor for 0";
    } else {
      // No colour base; 0 is transparent and stays 7; 250 keeps its low four bits.
      EXPECT_EQ(row, (std::vector<uint8_t>{7, 5, 10}));
    }
  }
}

TEST_F(DisplayEngines, VesaFillCrossesTheBankBoundaryInsideARow) {
  std::unique_ptr<GraphicsDriver> engine(MakeEngine(kEngines[1]));
  ASSERT_NE(engine, nullptr);
  const uint32_t before = platform::VbeWindowMoves();
  // Row 102 starts at offset 65,280, so x = 256 of it is the first byte of bank 1.
  engine->FillRect(250, 102, 260, 103, kSolidPattern, 0x4C, kWriteReplace);
  EXPECT_EQ(platform::VbeWindowMoves() - before, 1u);
  EXPECT_EQ(platform::VbeWindowPosition(0), 1);
  for (int y : {102, 103}) {
    EXPECT_EQ(platform::PixelAt(249, y), 0) << y;
    for (int x = 250; x <= 260; ++x)
      EXPECT_EQ(platform::PixelAt(x, y), 0x4C) << x << "," << y;
    EXPECT_EQ(platform::PixelAt(261, y), 0) << y;
  }
  for (int x = 0; x <= 4; ++x)
    EXPECT_EQ(platform::PixelAt(x, 0), 0) << "bank 1 pixels landed at the start of bank 0";
}

TEST_F(DisplayEngines, VgaFillWithinOneByteGoesThroughPutPixel) {
  std::unique_ptr<GraphicsDriver> engine(MakeEngine(kEngines[0]));
  ASSERT_NE(engine, nullptr);
  const uint8_t pattern[8] = {0xFF, 0x20, 0, 0, 0, 0, 0, 0};
  engine->FillRect(10, 0, 13, 1, pattern, 0x0E, kWriteReplace);
  std::string rows;
  for (int y = 0; y < 2; ++y) {
    for (int x = 9; x <= 14; ++x)
      rows += platform::PixelAt(x, y) ? '#' : '.';
    rows += '|';
  }
  EXPECT_EQ(rows, ".####.|.#....|");
  // The last pixel set the controller the way a single pixel does: write mode 2 and
  // the bit of column 10 (x mod 8 = 2) in the bit mask.
  const platform::VgaPlanes& vga = platform::VgaHardware();
  EXPECT_EQ(vga.GraphicsRegisterValue(platform::VgaPlanes::kGraphicsMode), 2);
  EXPECT_EQ(vga.GraphicsRegisterValue(platform::VgaPlanes::kBitMask), 0x20);
  // A fill across bytes uses set/reset in write mode 0 instead.
  engine->FillRect(6, 2, 9, 2, kSolidPattern, 0x03, kWriteReplace);
  EXPECT_EQ(vga.GraphicsRegisterValue(platform::VgaPlanes::kGraphicsMode), 0);
  EXPECT_EQ(vga.GraphicsRegisterValue(platform::VgaPlanes::kEnableSetReset), 0x0F);
  engine->ResetAdapter();
  EXPECT_EQ(vga.GraphicsRegisterValue(platform::VgaPlanes::kEnableSetReset), 0);
  EXPECT_EQ(vga.GraphicsRegisterValue(platform::VgaPlanes::kBitMask), 0xFF);
}

TEST_F(DisplayEngines, AVerticalLineWithPattern80hSetsEveryEighthRow) {
  for (const EngineKind* kind : {&kEngines[0], &kEngines[2]}) {
    std::unique_ptr<GraphicsDriver> engine(MakeEngine(*kind));
    ASSERT_NE(engine, nullptr);
    engine->VLine(300, 3, 120, 0x80, 0x0B, kWriteReplace);
    for (int y = 0; y <= 122; ++y) {
      const bool set = y >= 3 && y <= 120 && y % 8 == 0;
      EXPECT_EQ(platform::PixelAt(300, y), set ? 0x0B : 0) << kind->name << ", row " << y;
    }
  }
}

TEST_F(DisplayEngines, VesaImageWithColourBaseSkipsWhatWrapsToTheTransparentValue) {
  std::unique_ptr<GraphicsDriver> engine(MakeEngine(kEngines[1]));
  ASSERT_NE(engine, nullptr);
  engine->PutPixel(10, 10, 0x33, kWriteReplace);
  const uint8_t source[2] = {250, 251};
  pen.pictureColorBase = 8;
  engine->PutImage(10, 10, 11, 10, 2, source, 2, 0, kWriteReplace);
  pen.pictureColorBase = 0;
  EXPECT_EQ(platform::PixelAt(10, 10), 0x33);
  EXPECT_EQ(platform::PixelAt(11, 10), 3);
}

TEST_F(DisplayEngines, VesaRunsAcrossWindowsAndEdgesGiveThePixelsOfThePlainRules) {
  // Glyph rows and images copied as they are go to the window a stretch at a time;
  // each case crosses a bank inside a row (row 102 from x = 256, row 204 from
  // x = 512) or touches an edge of the screen, and must leave the pixels the memory
  // surface leaves.
  std::vector<uint8_t> bits(12 * 80);
  for (size_t i = 0; i < bits.size(); ++i)
    bits[i] = static_cast<uint8_t>(i % 5 == 0 ? 0 : i * 37 + 11);
  std::fill(bits.begin() + 80, bits.begin() + 160, 0);  // a row without bits
  std::vector<uint8_t> image(64 * 64);
  for (size_t i = 0; i < image.size(); ++i)
    image[i] = static_cast<uint8_t>(i * 13 + i / 64);
  struct Case {
    const char* what;
    std::function<void(GraphicsDriver&)> draw;
  };
  const std::vector<Case> cases = {
      {"glyph rows across bank 1",
       [&](GraphicsDriver& d) { d.BlitRows(28, 100, 10, 6, 12, 0x5D, bits.data()); }},
      {"glyph rows from the left edge across bank 2",
       [&](GraphicsDriver& d) { d.BlitRows(0, 203, 80, 3, 80, 0x21, bits.data()); }},
      {"glyph rows to the right edge",
       [&](GraphicsDriver& d) { d.BlitRows(70, 410, 10, 12, 80, 0x77, bits.data()); }},
      {"glyph bytes that start in the last of the window",
       [&](GraphicsDriver& d) { d.BlitRows(31, 102, 2, 1, 2, 0x3A, bits.data() + 1); }},
      {"a tile across bank 1",
       [&](GraphicsDriver& d) {
         d.PutImage(230, 80, 293, 143, 64, image.data(), 0, 0, kWriteReplace);
       }},
      {"a tile with a colour base across bank 3",
       [&](GraphicsDriver& d) {
         pen.pictureColorBase = 113;
         d.PutImage(576, 280, 639, 343, 64, image.data(), 0, 0, kWriteReplace);
         pen.pictureColorBase = 0;
       }},
      {"solid columns across banks 1 and 2, and down to the last row",
       [&](GraphicsDriver& d) {
         d.VLine(300, 90, 230, 0xFF, 0x19, kWriteReplace);
         d.VLine(0, 100, 104, 0xFF, 0x1A, kWriteReplace);
         d.VLine(639, 700, 819, 0xFF, 0x1B, kWriteReplace);
       }},
      {"whole rows across bank 2",
       [&](GraphicsDriver& d) {
         d.PutImage(0, 200, 63, 209, 64, image.data(), 0, 0, kWriteReplace);
         d.PutImage(0, 203, 639, 206, 6, image.data(), 0, 0, kWriteReplace);
       }},
  };
  for (const EngineKind* kind : {&kEngines[1], &kEngines[2], &kEngines[3]}) {
    std::unique_ptr<GraphicsDriver> engine(MakeEngine(*kind));
    ASSERT_NE(engine, nullptr) << kind->name;
    Reference reference(*kind);
    for (const Case& c : cases) {
      c.draw(*engine);
      c.draw(reference.driver);
      EXPECT_EQ(FirstDifference(reference.pixels, RowsOf(*kind)), "")
          << kind->name << ", " << c.what;
    }
  }
}

TEST_F(DisplayEngines, VgaRowsAndImagesAtTheEdgesGiveThePixelsOfThePlainRules) {
  // Fill rows, glyph rows and images go to the planes a row or a colour at a time;
  // at both edges of the screen, with partial first and last bytes, in every write
  // mode, they must leave the pixels the memory surface leaves, and an image the bit
  // mask of its last pixel, as a pixel at a time would.
  std::vector<uint8_t> bits(80 * 4);
  for (size_t i = 0; i < bits.size(); ++i)
    bits[i] = static_cast<uint8_t>(i % 7 == 0 ? 0 : i * 53 + 5);
  std::vector<uint8_t> image(40 * 3);
  for (size_t i = 0; i < image.size(); ++i)
    image[i] = static_cast<uint8_t>(i % 9 == 0 ? 0 : i % 4 == 0 ? 3 : i / 5);
  const uint8_t pattern[8] = {0xFF, 0xAA, 0x55, 0x0F, 0xF0, 0x81, 0x7E, 0x00};
  struct Case {
    const char* what;
    std::function<void(GraphicsDriver&)> draw;
    int lastImageX;  // -1: not an image
  };
  std::vector<Case> cases = {
      {"a fill over the whole width",
       [&](GraphicsDriver& d) { d.FillRect(0, 10, 639, 17, pattern, 0x0C, kWriteReplace); }, -1},
      {"a fill of two bytes, XOR",
       [&](GraphicsDriver& d) { d.FillRect(5, 20, 9, 27, pattern, 0x0A, kWriteXor); }, -1},
      {"glyph rows over the whole width",
       [&](GraphicsDriver& d) { d.BlitRows(0, 40, 80, 4, 80, 0x0E, bits.data()); }, -1},
      {"glyph rows at the right edge",
       [&](GraphicsDriver& d) { d.BlitRows(77, 50, 3, 4, 80, 0x03, bits.data()); }, -1},
  };
  for (uint8_t mode = 0; mode < 4; ++mode) {
    cases.push_back({"an image at the left edge",
                     [&, mode](GraphicsDriver& d) {
                       d.PutImage(0, 60 + 4 * mode, 36, 62 + 4 * mode, 40, image.data(), 3, 0x09,
                                  mode);
                     },
                     35});
    cases.push_back({"an image at the right edge",
                     [&, mode](GraphicsDriver& d) {
                       d.PutImage(605, 80 + 4 * mode, 639, 82 + 4 * mode, 40, image.data(), -1,
                                  0x06, mode);
                     },
                     639});
  }
  std::unique_ptr<GraphicsDriver> engine(MakeEngine(kEngines[0]));
  ASSERT_NE(engine, nullptr);
  Reference reference(kEngines[0]);
  const platform::VgaPlanes& vga = platform::VgaHardware();
  for (const Case& c : cases) {
    c.draw(*engine);
    c.draw(reference.driver);
    EXPECT_EQ(FirstDifference(reference.pixels, RowsOf(kEngines[0])), "") << c.what;
    if (c.lastImageX >= 0) {
      EXPECT_EQ(vga.GraphicsRegisterValue(platform::VgaPlanes::kBitMask),
                0x80 >> (c.lastImageX & 7))
          << c.what;
    }
  }
}

TEST_F(DisplayEngines, VesaGlyphBytesAcrossTheWindowEndOfAnotherRowLayout) {
  // Rows that start 4 bytes past a multiple of 8: the byte of pixels 65,532 to
  // 65,539 of the linear memory lies in two banks and goes pixel by pixel.
  VbeConfiguration() = {};
  VesaModeRecord record = vesa.vesaModeRecord;
  record.rowAddress = [](int y) { return static_cast<uint32_t>(y) * 640 + 4; };
  std::unique_ptr<GraphicsDriver> engine(VesaDriver::Create(record));
  ASSERT_NE(engine, nullptr);
  const uint8_t bits[3] = {0xFF, 0xA5, 0x81};
  // Row 102 starts at 65,284: byte 31 of the row covers 65,532..65,539.
  engine->BlitRows(30, 102, 3, 1, 3, 0x42, bits);
  const uint8_t* linear = platform::VesaHardware()->Linear();
  for (int i = 0; i < 24; ++i) {
    const bool set = (bits[i / 8] >> (7 - i % 8)) & 1;
    EXPECT_EQ(linear[65284 + 240 + i], set ? 0x42 : 0) << "pixel " << i;
  }
  EXPECT_EQ(linear[65284 + 239], 0);
  EXPECT_EQ(linear[65284 + 264], 0);
}

TEST_F(DisplayEngines, BanksMoveTheWindowInGranularityUnitsAndOnlyWhenNeeded) {
  std::unique_ptr<GraphicsDriver> engine(MakeEngine(kEngines[2]));  // 4 KB, split windows
  ASSERT_NE(engine, nullptr);
  EXPECT_EQ(vesa.windowStep, 16);
  EXPECT_EQ(vesa.primaryWindow, 1);
  EXPECT_EQ(vesa.secondaryWindow, 0);
  struct Step {
    const char* what;
    std::function<void()> draw;
    uint32_t moves;
    uint16_t writingAt, readingAt;
  };
  const std::vector<Step> steps = {
      {"a pixel in bank 0", [&] { engine->PutPixel(0, 0, 1, kWriteReplace); }, 0, 0, 0},
      {"a pixel in bank 1", [&] { engine->PutPixel(256, 102, 2, kWriteReplace); }, 1, 16, 0},
      {"again in bank 1", [&] { engine->PutPixel(300, 102, 3, kWriteReplace); }, 0, 16, 0},
      {"an XOR pixel reads too", [&] { engine->PutPixel(301, 102, 4, kWriteXor); }, 1, 16, 16},
      {"a read in the same bank", [&] { engine->GetPixel(256, 102); }, 0, 16, 16},
      {"a read in bank 2", [&] { EXPECT_EQ(engine->GetPixel(512, 204), 0); }, 2, 32, 32},
  };
  for (const Step& s : steps) {
    const uint32_t before = platform::VbeWindowMoves();
    s.draw();
    EXPECT_EQ(platform::VbeWindowMoves() - before, s.moves) << s.what;
    EXPECT_EQ(platform::VbeWindowPosition(1), s.writingAt) << s.what;
    EXPECT_EQ(platform::VbeWindowPosition(0), s.readingAt) << s.what;
  }
  EXPECT_EQ(engine->GetPixel(256, 102), 2);
  EXPECT_EQ(engine->GetPixel(301, 102), 4);
  engine->ResetAdapter();
  EXPECT_EQ(platform::VbeWindowPosition(1), 0);
  EXPECT_EQ(platform::VbeWindowPosition(0), 0);
}

TEST_F(DisplayEngines, EndingAnEngineSetsTheModeItFoundAgain) {
  for (const EngineKind* kind : {&kEngines[0], &kEngines[1]}) {
    platform::BiosSetMode(platform::kBiosModeText);
    std::unique_ptr<GraphicsDriver> engine(MakeEngine(*kind));
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->previousMode, platform::kBiosModeText);
    EXPECT_EQ(engine->width, 640);
    EXPECT_EQ(engine->height, 480);
    engine->PutPixel(1, 1, 5, kWriteReplace);
    engine->SetMode();  // sets the mode again: a clear screen
    EXPECT_EQ(platform::PixelAt(1, 1), 0) << kind->name;
    EXPECT_NE(platform::CurrentVideoMode(), platform::VideoMode::kText);
    engine.reset();
    EXPECT_EQ(platform::CurrentVideoMode(), platform::VideoMode::kText) << kind->name;
  }
  EXPECT_EQ(Vga16Driver::Create(0x13), nullptr);
  EXPECT_EQ(Vga16Driver::Create(0x10), nullptr) << "the emulated card offers only mode 12h";
  EXPECT_EQ(platform::CurrentVideoMode(), platform::VideoMode::kText);
}

}  // namespace
}  // namespace hullcat
