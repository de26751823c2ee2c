#include "ui/widgets/scroll_band.h"

#include <vector>

#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/graphics_mode.h"
#include "graphics/pen_guard.h"

namespace hullcat {

namespace {

constexpr int kPlanarPixelsPerByte = 8;
constexpr int kNeverTransparent = -1;

struct Columns {
  int first, last;
};

Columns BandColumns(int x, int width) {
  if (!Uses256Colors()) {
    x = x / kPlanarPixelsPerByte * kPlanarPixelsPerByte;
    width = width / kPlanarPixelsPerByte * kPlanarPixelsPerByte;
  }
  Columns c{x, x + width - 1};
  if (c.first < 0) c.first = 0;
  if (drawing.activeDriver != nullptr && c.last >= drawing.activeDriver->width)
    c.last = drawing.activeDriver->width - 1;
  return c;
}

// Copies the columns of one surface row to another through a row buffer.
void CopyRowPart(const Columns& c, int from, int to, std::vector<uint8_t>& buffer) {
  GraphicsDriver* engine = drawing.activeDriver;
  if (from < 0 || to < 0 || from >= engine->height || to >= engine->height) return;
  for (int x = c.first; x <= c.last; ++x)
    buffer[x - c.first] = engine->GetPixel(x, from);
  const PenGuard keep;
  pen.pictureColorBase = 0;
  engine->PutImage(c.first, to, c.last, to, static_cast<int>(buffer.size()), buffer.data(),
                   kNeverTransparent, 0, kWriteReplace);
}

// A band of whole rows moves with the engine's own row copy (the latched copy of
// the 16-colour planes), one row at a time in the order that keeps a band that
// overlaps its old place whole.
void ScrollWholeRows(int y, int rows, int shift) {
  const int height = drawing.activeDriver->height;
  for (int i = 0; i < rows; ++i) {
    const int from = y + (shift < 0 ? i : rows - 1 - i);
    const int to = from + shift;
    if (from < 0 || to < 0 || from >= height || to >= height) continue;
    CopyScreenRows(from, to, 1);
  }
}

void ScrollBand(int x, int y, int width, int rows, int shift) {
  if (drawing.activeDriver == nullptr || rows <= 0) return;
  const Columns c = BandColumns(x, width);
  if (c.first > c.last) return;
  if (c.first == 0 && c.last == drawing.activeDriver->width - 1) {
    ScrollWholeRows(y, rows, shift);
    return;
  }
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
