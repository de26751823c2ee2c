#include "ui/widgets/scroll_band.h"

#include <vector>

#include "graphics/draw_state.h"
#include "util/program_settings.h"

namespace hullcat {

namespace {

constexpr int kPlanarPixelsPerByte = 8;
constexpr int kNeverTransparent = -1;

struct Columns {
  int first, last;
};

Columns BandColumns(int x, int width) {
  if (!optForce256) {
    x = x / kPlanarPixelsPerByte * kPlanarPixelsPerByte;
    width = width / kPlanarPixelsPerByte * kPlanarPixelsPerByte;
  }
  Columns c{x, x + width - 1};
  if (c.first < 0) c.first = 0;
  if (activeDriver != nullptr && c.last >= activeDriver->width) c.last = activeDriver->width - 1;
  return c;
}

// Copies the columns of one surface row to another through a row buffer.
void CopyRowPart(const Columns& c, int from, int to, std::vector<uint8_t>& buffer) {
  GraphicsDriver* engine = activeDriver;
  if (from < 0 || to < 0 || from >= engine->height || to >= engine->height) return;
  for (int x = c.first; x <= c.last; ++x)
    buffer[x - c.first] = engine->GetPixel(x, from);
  const uint8_t savedBase = pictureColorBase;
  pictureColorBase = 0;
  engine->PutImage(c.first, to, c.last, to, static_cast<int>(buffer.size()), buffer.data(),
                   kNeverTransparent, 0, kWriteReplace);
  pictureColorBase = savedBase;
}

void ScrollBand(int x, int y, int width, int rows, int shift) {
  if (activeDriver == nullptr || rows <= 0) return;
  const Columns c = BandColumns(x, width);
  if (c.first > c.last) return;
  std::vector<uint8_t> buffer(static_cast<size_t>(c.last - c.first + 1));
  if (shift < 0) {
    for (int r = 0; r < rows; ++r)
      CopyRowPart(c, y + r, y + r + shift, buffer);
  } else {
    for (int r = rows - 1; r >= 0; --r)
      CopyRowPart(c, y + r, y + r + shift, buffer);
  }
}

}  // namespace

void ScrollBandUp(int x, int y, int width, int rows) {
  ScrollBand(x, y, width, rows, -kScrollBandStep);
}

void ScrollBandDown(int x, int y, int width, int rows) {
  ScrollBand(x, y, width, rows, kScrollBandStep);
}

}  // namespace hullcat
