// specimen_pictures: sheets to look at the pictures as the program draws them.
//
//   specimen_pictures --res HULLCAT.RES --title TITLE.VN --out DIR [--font TTF]
//
// Writes into DIR:
//   title.png       the title picture as shown in the 320 x 200 mode
//   ships_16.png    every hull picture as the 16-colour mode draws it
//   ships_256.png   every hull picture as the 256-colour mode draws it
//   tiles.png       both tiles with each colour base they are drawn with, in
//                   panels and window frames, under white and black lettering
// Everything goes through the program's own decoders and drawing code, on a memory
// surface whose palette is read back from the adapter.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "art/hull_traits.h"
#include "art/lettering.h"
#include "graphics/draw_state.h"
#include "graphics/graphics_state.h"
#include "graphics/palette.h"
#include "graphics/picture.h"
#include "graphics/surface_driver.h"
#include "graphics/tile_image.h"
#include "graphics/title_picture.h"
#include "graphics/viewport.h"
#include "io/io_state.h"
#include "io/resource_catalogue.h"
#include "io/resource_file.h"
#include "platform/host/dos_files.h"
#include "platform/host/png_writer.h"
#include "platform/video/frame.h"
#include "platform/video/video_adapter.h"

using namespace hullcat;

namespace {

constexpr int kCellWidth = 105;
constexpr int kCellHeight = 93;
constexpr int kLabelHeight = 12;
constexpr int kGap = 4;
constexpr int kColumns = 10;

std::string fontPath = art::kDefaultFontPath;

// An RGB sheet that cells are pasted into.
struct Sheet {
  Sheet(int w, int h) : width(w), height(h), rgb(size_t(w) * h * 3, 24) {}
  void Put(int x, int y, platform::DacEntry c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    size_t at = (size_t(y) * width + x) * 3;
    rgb[at] = platform::WidenDac(c.red);
    rgb[at + 1] = platform::WidenDac(c.green);
    rgb[at + 2] = platform::WidenDac(c.blue);
  }
  int width, height;
  std::vector<uint8_t> rgb;
};

// Lettering as the program's bitmap fonts would give it: one colour, no blending.
void Letter(int x, int y, const std::string& text, uint8_t color, int size = 11) {
  art::Mask mask = art::RenderText(fontPath, size, text);
  for (int my = 0; my < mask.height; ++my) {
    for (int mx = 0; mx < mask.width; ++mx) {
      if (mask.at(mx, my) >= 0.5f)
        drawing.activeDriver->PutPixel(x + mx, y + my, color, kWriteReplace);
    }
  }
}

void LetterOnSheet(Sheet& sheet, int x, int y, const std::string& text) {
  art::Mask mask = art::RenderText(fontPath, 10, text);
  for (int my = 0; my < mask.height; ++my) {
    for (int mx = 0; mx < mask.width; ++mx) {
      if (mask.at(mx, my) >= 0.5f) sheet.Put(x + mx, y + my, {56, 56, 56});
    }
  }
}

platform::DacEntry ColorOf(uint8_t index, bool mode256) {
  return platform::Dac(mode256 ? index : platform::PaletteRegister(index & 0x0F));
}

bool ShipSheet(const std::string& path, bool mode256) {
  const std::vector<int> numbers = art::BuiltInPictureNumbers();
  const int rows = (static_cast<int>(numbers.size()) + kColumns - 1) / kColumns;
  const int pitchX = kCellWidth + kGap, pitchY = kCellHeight + kLabelHeight + kGap;
  Sheet sheet(kColumns * pitchX + kGap, rows * pitchY + kGap);
  std::vector<uint8_t> cell(size_t(kCellWidth) * kCellHeight);
  SurfaceDriver surface(
      mode256 ? SurfaceDriver::Colors::kTwoFiftySix : SurfaceDriver::Colors::kSixteen, cell.data(),
      kCellWidth, kCellHeight);
  drawing.activeDriver = &surface;
  SetOrigin(0, 0);
  ResetClip();
  SetClip(0, 0, kCellWidth - 1, kCellHeight - 1);
  graphics.colors256 = mode256;
  int missing = 0;
  for (size_t n = 0; n < numbers.size(); ++n) {
    platform::BiosSetMode(platform::kBiosModeVga16);
    for (int i = 10; i < 15; ++i)
      palette.uiPalette[i] = kDefaultUiPalette[i];
    ApplyPalette();
    std::fill(cell.begin(), cell.end(), 0);
    uint16_t resource = static_cast<uint16_t>(numbers[n] + kPictureResourceOffset);
    bool drawn = DrawPictureResource(0, 0, resource, true);
    int cx = kGap + static_cast<int>(n % kColumns) * pitchX;
    int cy = kGap + static_cast<int>(n / kColumns) * pitchY;
    for (int y = 0; y < kCellHeight; ++y) {
      for (int x = 0; x < kCellWidth; ++x) {
        platform::DacEntry c = drawn ? ColorOf(cell[size_t(y) * kCellWidth + x], mode256)
                                     : platform::DacEntry{40, 0, 0};
        sheet.Put(cx + x, cy + y, c);
      }
    }
    if (!drawn) ++missing;
    LetterOnSheet(sheet, cx, cy + kCellHeight + 1, std::to_string(resource));
  }
  drawing.activeDriver = nullptr;
  graphics.colors256 = false;
  if (missing > 0) std::fprintf(stderr, "specimen_pictures: %d pictures missing\n", missing);
  return platform::WriteRgbPng(path, sheet.width, sheet.height, sheet.rgb.data()) && missing == 0;
}

// The tiles laid as panels lay them: rows 64 apart, every other row shifted 16
// pixels left, clipped to the area.
void Tile(int x1, int y1, int x2, int y2, const TileImage* tile, uint8_t base) {
  pen.pictureColorBase = base;
  const int w = TileWidth(tile), h = TileHeight(tile);
  int offset = 0;
  for (int y = y1; y <= y2; y += 64, offset = offset == 0 ? -16 : 0) {
    for (int x = x1 + offset; x <= x2; x += 64) {
      int left = std::max(x, x1), top = std::max(y, y1);
      int right = std::min(x + w - 1, x2), bottom = std::min(y + h - 1, y2);
      if (left > right || top > bottom) continue;
      const uint8_t* source = TilePixels(tile) + size_t(top - y) * w + (left - x);
      drawing.activeDriver->PutImage(left, top, right, bottom, w, source, 0, 0, kWriteReplace);
    }
  }
  pen.pictureColorBase = 0;
}

void Rect(int x1, int y1, int x2, int y2, uint8_t top, uint8_t bottom) {
  drawing.activeDriver->HLine(x1, y1, x2, 0xFF, top, kWriteReplace);
  drawing.activeDriver->VLine(x1, y1, y2, 0xFF, top, kWriteReplace);
  drawing.activeDriver->HLine(x1 + 1, y2, x2, 0xFF, bottom, kWriteReplace);
  drawing.activeDriver->VLine(x2, y1 + 1, y2, 0xFF, bottom, kWriteReplace);
}

// A titled window as the window frames draw it: raised outline, frame bands and
// title bar of the frame tile with the frame's colour base, a sunken edge and a
// client area of colour 2 with black lettering.
void Window(int x1, int y1, int x2, int y2, int frameColor, const std::string& title) {
  const uint8_t base = frameColor == 81 ? 113 : static_cast<uint8_t>(frameColor - 45);
  Rect(x1, y1, x2, y2, 15, 0);
  x1 += 1;
  y1 += 1;
  x2 -= 1;
  const int b = 3;
  Tile(x1, y2 - b + 1, x2, y2 - 1, drawing.frameTile, base);
  Tile(x1, y1 + 22, x1 + 1, y2 - b, drawing.frameTile, base);
  Tile(x2 - 1, y1 + 22, x2, y2 - b, drawing.frameTile, base);
  Tile(x1, y1, x2, y1 + 21, drawing.frameTile, base);
  Rect(x1 + 2, y1 + 22, x2 - 2, y2 - b, 0, 15);
  drawing.activeDriver->FillRect(x1 + 3, y1 + 23, x2 - 3, y2 - 1 - b, kSolidPattern, 2,
                                 kWriteReplace);
  Letter(x1 + 8, y1 + 4,
         title + " (frame " + std::to_string(frameColor) + ", base " + std::to_string(base) + ")",
         15);
  Letter(x1 + 10, y1 + 30, "Black text in the client area", 0);
}

bool TileSheet(const std::string& path) {
  const int width = 640, height = 480;
  std::vector<uint8_t> screen(size_t(width) * height, 0);
  SurfaceDriver surface(SurfaceDriver::Colors::kTwoFiftySix, screen.data(), width, height);
  drawing.activeDriver = &surface;
  graphics.colors256 = true;
  platform::BiosSetMode(platform::kBiosModeVga16);
  ApplyPalette();
  LoadBackgroundTiles();
  if (drawing.panelTile == nullptr || drawing.frameTile == nullptr) {
    std::fprintf(stderr, "specimen_pictures: the tiles are missing\n");
    return false;
  }
  // Panels: base 0 (plain), 1 (the tinted panels), 8 (light client areas).
  int y = 4;
  for (uint8_t base : {0, 1, 8}) {
    Rect(4, y, 315, y + 67, 15, 0);
    Tile(5, y + 1, 314, y + 66, drawing.panelTile, base);
    Letter(12, y + 6, "Panel, base " + std::to_string(base) + ": white text", 15);
    Letter(12, y + 24, "Green text 3 and black text 0", 3);
    Letter(12, y + 42, "Black text on the panel tile", 0);
    y += 72;
  }
  // The frame tile under each base on its own.
  y = 4;
  for (uint8_t base : {52, 20, 113}) {
    Rect(324, y, 635, y + 67, 15, 0);
    Tile(325, y + 1, 634, y + 66, drawing.frameTile, base);
    Letter(332, y + 4, "Frame tile, base " + std::to_string(base) + ": white text", 15);
    Letter(332, y + 40, "Black text on the frame tile", 0);
    y += 72;
  }
  Window(4, 226, 315, 300, 97, "Chooser");
  Window(324, 226, 635, 300, 65, "Message");
  Window(4, 310, 315, 384, 81, "Plain window");
  // The tiles at full size.
  Tile(324, 310, 387, 373, drawing.panelTile, 0);
  Tile(400, 310, 463, 373, drawing.frameTile, 52);
  Letter(324, 376, "panel tile (4500)   frame tile (4501)", 15);
  FreeBackgroundTiles();
  Sheet sheet(width, height);
  for (int py = 0; py < height; ++py) {
    for (int px = 0; px < width; ++px)
      sheet.Put(px, py, platform::Dac(screen[size_t(py) * width + px]));
  }
  drawing.activeDriver = nullptr;
  graphics.colors256 = false;
  return platform::WriteRgbPng(path, width, height, sheet.rgb.data());
}

bool TitleSheet(const std::string& title, const std::string& path) {
  int16_t result = ShowTitlePicture(title, kTitleVideoMemory, true);
  if (result != 0) {
    std::fprintf(stderr, "specimen_pictures: the title picture gives %d\n", result);
    return false;
  }
  bool written = platform::WriteFramePng(path, platform::CaptureVisibleFrame());
  platform::BiosSetMode(platform::kBiosModeText);
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  std::string res, title, out;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--res") == 0) res = argv[i + 1];
    if (std::strcmp(argv[i], "--title") == 0) title = argv[i + 1];
    if (std::strcmp(argv[i], "--out") == 0) out = argv[i + 1];
    if (std::strcmp(argv[i], "--font") == 0) fontPath = argv[i + 1];
  }
  if (res.empty() || title.empty() || out.empty()) {
    std::fprintf(stderr, "usage: specimen_pictures --res HULLCAT.RES --title TITLE.VN --out DIR\n");
    return 2;
  }
  auto* stream = new FileStream(res, platform::kOpenReadOnly);
  if (stream->status != kStreamOk) {
    std::fprintf(stderr, "specimen_pictures: cannot open %s\n", res.c_str());
    delete stream;
    return 1;
  }
  io.theResources = ResourceFile::Open(stream);
  bool ok = io.theResources != nullptr;
  ok = TitleSheet(title, out + "/title.png") && ok;
  ok = ok && ShipSheet(out + "/ships_16.png", false);
  ok = ok && ShipSheet(out + "/ships_256.png", true);
  ok = ok && TileSheet(out + "/tiles.png");
  delete io.theResources;
  io.theResources = nullptr;
  if (ok) std::printf("specimen_pictures: sheets written to %s\n", out.c_str());
  return ok ? 0 : 1;
}
