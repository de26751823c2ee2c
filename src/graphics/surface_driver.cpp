/*
 * Carries out the drawing operations on a byte-per-pixel buffer that the caller owns. Apart from
 * the row copy, the writing operations come down to Combine, which checks the bounds, applies the
 * colour mask and mixes the colour with the old pixel. The line and fill loops also cut their
 * ranges to the surface beforehand, which saves steps for far-off coordinates. An operation that
 * gets as far as drawing reports one video change at its end, not one for each pixel.
 */
#include "graphics/surface_driver.h"

#include <algorithm>
#include <cstring>

#include "graphics/draw_state.h"
#include "platform/video/video_adapter.h"

namespace hullcat {

namespace {

// Bit 7 belongs to position 0, and the pattern repeats every eight positions. Callers pass surface
// coordinates, not offsets from the start of a shape, so patterns of neighbouring shapes line up.
bool PatternBit(uint8_t pattern, int position) {
  return (pattern >> (7 - (position & 7))) & 1;
}

}  // namespace

SurfaceDriver::SurfaceDriver(Colors colors, uint8_t* pixels, int surfaceWidth, int rows)
    : colors_(colors),
      pixels_(pixels),
      surfaceWidth_(surfaceWidth),
      rows_(rows),
      colorMask_(colors == Colors::kSixteen ? 0x0F : 0xFF) {
  width = static_cast<int16_t>(surfaceWidth);
  height = static_cast<int16_t>(rows);
}

// Only the low two bits of the mode count. The colour is masked before mixing and the pixel after
// it: with sixteen colours, OR and XOR would otherwise keep high bits that were already in the
// buffer.
void SurfaceDriver::Combine(int x, int y, uint8_t color, uint8_t mode) {
  if (!Inside(x, y)) return;
  uint8_t& pixel = pixels_[static_cast<size_t>(y) * surfaceWidth_ + x];
  color &= colorMask_;
  switch (mode & 3) {
    case kWriteAnd:
      pixel &= color;
      break;
    case kWriteOr:
      pixel |= color;
      break;
    case kWriteXor:
      pixel ^= color;
      break;
    default:
      pixel = color;
      break;
  }
  pixel &= colorMask_;
}

void SurfaceDriver::PutPixel(int x, int y, uint8_t color, uint8_t mode) {
  Combine(x, y, color, mode);
  platform::NoteVideoChange();
}

// Both ends are included. The ends are not swapped, so x1 greater than x2 sets no pixel.
void SurfaceDriver::HLine(int x1, int y, int x2, uint8_t pattern, uint8_t color, uint8_t mode) {
  if (y < 0 || y >= rows_) return;
  for (int x = std::max(x1, 0); x <= std::min(x2, surfaceWidth_ - 1); ++x) {
    if (PatternBit(pattern, x)) Combine(x, y, color, mode);
  }
  platform::NoteVideoChange();
}

void SurfaceDriver::VLine(int x, int y1, int y2, uint8_t pattern, uint8_t color, uint8_t mode) {
  if (x < 0 || x >= surfaceWidth_) return;
  for (int y = std::max(y1, 0); y <= std::min(y2, rows_ - 1); ++y) {
    if (PatternBit(pattern, y)) Combine(x, y, color, mode);
  }
  platform::NoteVideoChange();
}

void SurfaceDriver::FillRect(int x1, int y1, int x2, int y2, const uint8_t pattern[8],
                             uint8_t color, uint8_t mode) {
  for (int y = std::max(y1, 0); y <= std::min(y2, rows_ - 1); ++y) {
    uint8_t rowPattern = pattern[y & 7];
    for (int x = std::max(x1, 0); x <= std::min(x2, surfaceWidth_ - 1); ++x) {
      if (PatternBit(rowPattern, x)) Combine(x, y, color, mode);
    }
  }
  platform::NoteVideoChange();
}

// The source column is counted from x1 even when x1 is off the surface, so an image at x1 = -3
// shows its column 3 at the left edge. The source must hold the full rectangle, since hidden
// pixels are read too.
void SurfaceDriver::PutImage(int x1, int y1, int x2, int y2, int stride, const uint8_t* source,
                             int transparent, uint8_t zeroColor, uint8_t mode) {
  for (int y = y1; y <= y2; ++y) {
    const uint8_t* row = source + static_cast<ptrdiff_t>(y - y1) * stride;
    for (int x = x1; x <= x2; ++x) {
      uint8_t v = row[x - x1];
      if (colors_ == Colors::kSixteen) {
        if (v == transparent) continue;
        Combine(x, y, v == 0 ? zeroColor : v, mode);
      } else {
        // The sum wraps in eight bits: with base 192 a source value of 64 becomes 0 and is drawn
        // as zeroColor. The zero test comes first here, so a transparent value of 0 hides nothing,
        // while in the sixteen-colour branch it hides the zeros.
        v = static_cast<uint8_t>(v + pen.pictureColorBase);
        if (v == 0) {
          Combine(x, y, zeroColor, mode);
        } else if (v != transparent) {
          Combine(x, y, v, mode);
        }
      }
    }
  }
  platform::NoteVideoChange();
}

uint8_t SurfaceDriver::GetPixel(int x, int y) {
  if (!Inside(x, y)) return 0;
  return pixels_[static_cast<size_t>(y) * surfaceWidth_ + x];
}

// xByte counts groups of eight pixels: with xByte 2, bit 0x10 of the first byte lands in column 16
// + 3 = 19. Clear bits leave the surface as it was.
void SurfaceDriver::BlitRows(int xByte, int y, int bytesWide, int rows, int stride, uint8_t color,
                             const uint8_t* buffer) {
  for (int r = 0; r < rows; ++r) {
    const uint8_t* row = buffer + static_cast<ptrdiff_t>(r) * stride;
    for (int k = 0; k < bytesWide; ++k) {
      uint8_t bits = row[k];
      if (bits == 0) continue;
      for (int b = 0; b < 8; ++b) {
        if (bits & (0x80 >> b)) Combine((xByte + k) * 8 + b, y + r, color, kWriteReplace);
      }
    }
  }
  platform::NoteVideoChange();
}

void SurfaceDriver::CopyRows(int fromRow, int toRow, int count) {
  if (count <= 0 || fromRow < 0 || toRow < 0) return;
  // The count is cut until source and target both fit. With 200 rows, copying 20 rows from row 190
  // to row 0 copies 10. A start row past the end makes the count zero or negative, which the next
  // test catches.
  count = std::min({count, rows_ - fromRow, rows_ - toRow});
  if (count <= 0) return;
  // The two ranges may overlap when the picture scrolls by a few rows, so this has to be memmove.
  std::memmove(pixels_ + static_cast<size_t>(toRow) * surfaceWidth_,
               pixels_ + static_cast<size_t>(fromRow) * surfaceWidth_,
               static_cast<size_t>(count) * surfaceWidth_);
  platform::NoteVideoChange();
}

}  // namespace hullcat
