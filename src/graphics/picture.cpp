/*
 * Draws pictures made of a header, a palette and pixel rows, cutting them to the surface because
 * the engine does no clipping. DrawPictureResource loads the data, DrawPicture turns the pen's top
 * and bottom clip limits into a row range, and DrawPictureRows parses the picture and picks the
 * one-byte or the two-pixels-a-byte path. Left and right are cut at the surface edges only, not at
 * the pen's clip limits.
 */
#include "graphics/picture.h"

#include <algorithm>

#include "graphics/draw_state.h"
#include "graphics/graphics_mode.h"
#include "graphics/palette.h"
#include "graphics/viewport.h"
#include "io/resource_cache.h"
#include "io/resource_catalogue.h"
#include "util/bytes.h"

namespace hullcat {

namespace {

constexpr size_t kRgbBytes = 3;
// DrawPictureResource tests this square for visibility before it loads anything.
constexpr int kPictureSquareExtent = 120;
// The widest row that goes to the engine as an image in one piece: the surface's.
constexpr int kMaxImageRowPixels = 640;

// Rows [first, first + count) of the picture land on screen rows y...; this narrows
// them to the rows of the surface.
struct RowSpan {
  int firstRow = 0;
  int screenTop = 0;
  // Zero or negative when no row lands on the surface, so code using a span has to allow for that.
  int count = 0;
};

RowSpan SurfaceRows(int y, int firstRow, int count) {
  RowSpan span{firstRow, y, count};
  // With y = -5 and 20 rows, drawing starts at picture row 5 on screen row 0 and 15 rows remain.
  if (span.screenTop < 0) {
    span.firstRow -= span.screenTop;
    span.count += span.screenTop;
    span.screenTop = 0;
  }
  // The engine's height can include work rows below the visible screen, so pictures may be drawn
  // there too.
  span.count = std::min(span.count, drawing.activeDriver->height - span.screenTop);
  return span;
}

void Draw256Rows(int x, const RowSpan& span, const PictureLayout& layout) {
  int left = std::max(x, 0);
  int right = std::min(x + layout.width - 1, drawing.activeDriver->width - 1);
  if (left > right || span.count <= 0) return;
  // Skips the columns cut off on the left: x = -10 starts 10 bytes into the row. The stride stays
  // the full row length, so later rows line up.
  const uint8_t* source =
      layout.rows + static_cast<size_t>(span.firstRow) * layout.rowBytes + (left - x);
  drawing.activeDriver->PutImage(left, span.screenTop, right, span.screenTop + span.count - 1,
                                 layout.rowBytes, source, 0, 0, kWriteReplace);
}

void DrawNibbleRows(int x, const RowSpan& span, const PictureLayout& layout, uint8_t colorBase) {
  int left = std::max(x, 0);
  int right = std::min(x + layout.width - 1, drawing.activeDriver->width - 1);
  if (left > right) return;
  // Without a colour base each row goes to the engine as an image of one byte a
  // pixel, nothing transparent and 0 staying 0: the same pixels as one PutPixel
  // each, in far fewer steps of the engine.
  const bool asImage = colorBase == 0 && pen.pictureColorBase == 0;
  uint8_t pixels[kMaxImageRowPixels];
  // Keeps the image part within the pixels buffer; on a wider surface the PutPixel loop below
  // finishes the row from the next column.
  const int last = std::min(right, left + kMaxImageRowPixels - 1);
  for (int i = 0; i < span.count; ++i) {
    const uint8_t* row = layout.rows + static_cast<size_t>(span.firstRow + i) * layout.rowBytes;
    int screenY = span.screenTop + i;
    int px = left;
    if (asImage) {
      for (; px <= last; ++px) {
        // Counted from x, not from left, so a cut picture still picks the right half of a byte: x
        // = -3 makes screen column 0 picture column 3, the high half of byte 1.
        const int column = px - x;
        const uint8_t pair = row[column / 2];
        // The low half is the left pixel: 0xA3 gives 3, then 10.
        pixels[px - left] = (column & 1) == 0 ? (pair & 0x0F) : (pair >> 4);
      }
      drawing.activeDriver->PutImage(left, screenY, last, screenY, kMaxImageRowPixels, pixels, -1,
                                     0, kWriteReplace);
    }
    // Continues where the image part stopped, or covers the whole row when there was none.
    for (; px <= right; ++px) {
      int column = px - x;
      uint8_t pair = row[column / 2];
      uint8_t nibble = (column & 1) == 0 ? (pair & 0x0F) : (pair >> 4);
      drawing.activeDriver->PutPixel(px, screenY, static_cast<uint8_t>(nibble + colorBase),
                                     kWriteReplace);
    }
  }
}

}  // namespace

// On success the layout points into the picture's own data, so it is usable only as long as that
// data stays in place. After a false return its fields may be partly filled and must not be used.
bool ParsePicture(const Picture& picture, bool mode256, PictureLayout& layout) {
  if (picture.data == nullptr || picture.size < kPicturePaletteOffset) return false;
  layout.colors256 = mode256 && picture.data[kPictureKindOffset] == kPictureKind256;
  layout.width = ReadU16(picture.data + kPictureWidthOffset);
  layout.height = ReadU16(picture.data + kPictureHeightOffset);
  int colors = layout.colors256 ? kPicture256Colors : kPicture16Colors;
  // Two pixels share a byte and an odd width is rounded up: 5 pixels take 3 bytes.
  layout.rowBytes = layout.colors256 ? layout.width : (layout.width + 1) / 2;
  size_t rowsOffset = kPicturePaletteOffset + kRgbBytes * colors;
  size_t rowsBytes = static_cast<size_t>(layout.rowBytes) * layout.height;
  // The first test keeps the subtraction from wrapping below zero, and subtracting avoids a sum
  // that could overflow. Data too short for its stated size is refused before any row is read.
  if (rowsOffset > picture.size || rowsBytes > picture.size - rowsOffset) return false;
  layout.palette = picture.data + kPicturePaletteOffset;
  layout.rows = picture.data + rowsOffset;
  return true;
}

void DrawPictureRows(int x, int y, int skipRows, int maxRows, const Picture& picture,
                     bool setPalette, uint8_t colorBase) {
  PictureLayout layout;
  if (drawing.activeDriver == nullptr || !ParsePicture(picture, Uses256Colors(), layout)) return;
  if (skipRows < 0) {
    // Rows before the picture's first do not exist; they take screen rows only.
    y -= skipRows;
    // For example skipRows = -4, y = 10 and maxRows = 20 become 0, 14 and 16.
    maxRows += skipRows;
    skipRows = 0;
  }
  int visible = layout.height - skipRows;
  int count = visible > 0 && maxRows > 0 ? std::min(visible, maxRows) : 0;
  RowSpan span = SurfaceRows(y, skipRows, count);
  if (layout.colors256) {
    Draw256Rows(x, span, layout);
    // Depends on rows being left after the skip, not on pixels drawn: a picture wholly off the
    // surface still sets its colours.
    if (setPalette && layout.height > skipRows) {
      SetPaletteRange(kPicturePaletteStart, kPicture256Colors, layout.palette);
    }
    return;
  }
  const bool mode256 = Uses256Colors();
  DrawNibbleRows(x, span, layout, mode256 ? colorBase : 0);
  if (setPalette) {
    int first = kPicture16FirstColor + (mode256 ? colorBase : 0);
    // Limits the range to entry 255; a first entry past that would wrap in the cast below and
    // overwrite low colours.
    int colors = std::min(kPicture16Colors, 256 - first);
    if (colors > 0) SetPaletteRange(static_cast<uint8_t>(first), colors, layout.palette);
  }
}

void DrawPicture(int x, int y, const Picture& picture, bool setPalette) {
  int skip = pen.clipTop - y;
  if (skip > 0) {
    y += skip;
  } else {
    skip = 0;
  }
  // Uses the y already moved down to the clip top. With clip rows 100..199 and y = 80, 20 rows are
  // skipped and 100 may be drawn; a y below the clip bottom gives no rows.
  int rows = pen.clipBottom - y + 1;
  DrawPictureRows(x, y, skip, rows, picture, setPalette, pen.pictureColorBase);
}

bool DrawPictureResource(int x, int y, uint16_t resourceId, bool setPalette) {
  // An invisible picture counts as success, but nothing is loaded and its palette is not set.
  if (!RectVisible(x, y, x + kPictureSquareExtent, y + kPictureSquareExtent)) return true;
  MemHandle* handle = nullptr;
  // Held as an int so that an id beyond 16 bits is noticed and passed over instead of wrapping to
  // another resource.
  int id256 = resourceId + kPicture256Offset;
  if (Uses256Colors() && pen.pictureColorBase == 0 && id256 <= UINT16_MAX) {
    handle = LoadResource(static_cast<uint16_t>(id256));
  }
  // Also the way back when the 256-colour variant was tried and could not be loaded.
  if (handle == nullptr) handle = LoadResource(resourceId);
  if (handle == nullptr) return false;
  DrawPicture(x, y, Picture{handle->data, handle->size}, setPalette);
  // Picture only borrows the handle's bytes, so the handle is released after the drawing and not
  // before.
  UnlockHandle(handle);
  return true;
}

}  // namespace hullcat
