#include "graphics/vga16_driver.h"

#include <algorithm>
#include <cstring>

#include "platform/video/video_adapter.h"
#include "platform/video/video_memory.h"

namespace hullcat {

namespace {

constexpr uint8_t kPlanarModes[] = {0x0E, 0x10, 0x12};
constexpr int kBytesPerRow = 80;

// Graphics controller registers.
constexpr uint8_t kSetReset = 0;
constexpr uint8_t kEnableSetReset = 1;
constexpr uint8_t kFunction = 3;  // function select in bits 3-4
constexpr uint8_t kModeRegister = 5;
constexpr uint8_t kBitMask = 8;
constexpr int kFunctionShift = 3;
constexpr uint8_t kWriteMode0 = 0;
constexpr uint8_t kWriteMode1 = 1;
constexpr uint8_t kWriteMode2 = 2;
constexpr uint8_t kAllPlanes = 0x0F;

bool IsPlanarMode(uint8_t mode) {
  for (uint8_t m : kPlanarModes) {
    if (m == mode) return true;
  }
  return false;
}

void SetRegister(uint8_t index, uint8_t value) {
  platform::OutPortWord(platform::kGraphicsIndexPort,
                        static_cast<uint16_t>(index | (static_cast<uint16_t>(value) << 8)));
}

uint8_t FunctionOf(uint8_t mode) {
  return static_cast<uint8_t>((mode & 3) << kFunctionShift);
}

uint16_t ByteOffset(int x, int y) {
  return static_cast<uint16_t>(y * kBytesPerRow + (x >> 3));
}

uint8_t PixelMask(int x) {
  return static_cast<uint8_t>(0x80 >> (x & 7));
}

// Reads the byte (the latches take the four planes), then writes `value`, which the
// graphics controller combines under its registers.
void ReadWrite(uint16_t offset, uint8_t value) {
  platform::ReadVideoByte(platform::kVideoSegment, offset);
  platform::WriteVideoByte(platform::kVideoSegment, offset, value);
}

// For each of `count` bytes from the offset on: the bit mask register := masks[i],
// then ReadWrite of the value; offsets wrap within the segment as byte by byte.
void ReadWriteUnderMasks(uint16_t offset, const uint8_t* masks, int count, uint8_t value) {
  for (auto left = static_cast<uint32_t>(count); left > 0;) {
    const uint32_t done =
        platform::WriteVideoBytesUnderMasks(platform::kVideoSegment, offset, masks, left, value);
    masks += done;
    left -= done;
    offset = static_cast<uint16_t>(offset + done);
  }
}

}  // namespace

Vga16Driver* Vga16Driver::Create(uint8_t biosMode) {
  if (!IsPlanarMode(biosMode)) return nullptr;
  auto* driver = new Vga16Driver;
  driver->Init(biosMode);
  if (!platform::DisplayAcceptedMode() ||
      platform::CurrentVideoMode() != platform::VideoMode::kVga16) {
    delete driver;
    return nullptr;
  }
  return driver;
}

void Vga16Driver::PutPixel(int x, int y, uint8_t color, uint8_t mode) {
  SetRegister(kBitMask, PixelMask(x));
  SetRegister(kModeRegister, kWriteMode2);
  SetRegister(kFunction, FunctionOf(mode));
  ReadWrite(ByteOffset(x, y), color);
}

void Vga16Driver::VLine(int x, int y1, int y2, uint8_t pattern, uint8_t color, uint8_t mode) {
  SetRegister(kBitMask, PixelMask(x));
  SetRegister(kModeRegister, kWriteMode2);
  SetRegister(kFunction, FunctionOf(mode));
  uint16_t offset = ByteOffset(x, y1);
  for (int y = y1; y <= y2; ++y) {
    if ((pattern >> (7 - (y & 7))) & 1) ReadWrite(offset, color);
    offset = static_cast<uint16_t>(offset + kBytesPerRow);
  }
}

void Vga16Driver::HLine(int x1, int y, int x2, uint8_t pattern, uint8_t color, uint8_t mode) {
  const uint8_t rows[8] = {pattern, pattern, pattern, pattern, pattern, pattern, pattern, pattern};
  FillRect(x1, y, x2, y, rows, color, mode);
}

void Vga16Driver::FillRect(int x1, int y1, int x2, int y2, const uint8_t pattern[8], uint8_t color,
                           uint8_t mode) {
  if ((x1 >> 3) == (x2 >> 3)) {
    FillRectByPixels(x1, y1, x2, y2, pattern, color, mode);
    return;
  }
  SetRegister(kModeRegister, kWriteMode0);
  SetRegister(kEnableSetReset, kAllPlanes);
  SetRegister(kSetReset, color);
  SetRegister(kFunction, FunctionOf(mode));
  const auto firstMask = static_cast<uint8_t>(0xFF >> (x1 & 7));
  const auto lastMask = static_cast<uint8_t>(0xFF << (7 - (x2 & 7)));
  const int middleBytes = (x2 >> 3) - (x1 >> 3) - 1;
  // A row's bytes go in runs of up to a row's worth of bit masks: the first byte's,
  // the middle bytes', the last byte's. With set/reset on every plane the byte
  // written does not matter.
  uint8_t masks[kBytesPerRow];
  for (int y = y1; y <= y2; ++y) {
    const uint8_t p = pattern[y & 7];
    auto offset = ByteOffset(x1, y);
    masks[0] = firstMask & p;
    int n = 1;
    int middleLeft = middleBytes;
    for (bool lastDone = false; !lastDone;) {
      for (; n < kBytesPerRow && middleLeft > 0; --middleLeft)
        masks[n++] = p;
      if (middleLeft <= 0 && n < kBytesPerRow) {
        masks[n++] = p & lastMask;
        lastDone = true;
      }
      ReadWriteUnderMasks(offset, masks, n, 0xFF);
      offset = static_cast<uint16_t>(offset + n);
      n = 0;
    }
  }
}

void Vga16Driver::PutImage(int x1, int y1, int x2, int y2, int stride, const uint8_t* source,
                           int transparent, uint8_t zeroColor, uint8_t mode) {
  SetRegister(kModeRegister, kWriteMode2);
  SetRegister(kFunction, FunctionOf(mode));
  if (x2 < x1) return;
  const int firstByte = x1 >> 3;
  const int bytes = (x2 >> 3) - firstByte + 1;
  if (bytes > kBytesPerRow) {
    for (int y = y1; y <= y2; ++y) {
      const uint8_t* row = source + static_cast<ptrdiff_t>(y - y1) * stride;
      for (int x = x1; x <= x2; ++x) {
        uint8_t v = row[x - x1];
        if (v == transparent) continue;
        if (v == 0) v = zeroColor;
        SetRegister(kBitMask, PixelMask(x));
        ReadWrite(ByteOffset(x, y), v);
      }
    }
    return;
  }
  // Each row is written a colour at a time: for each colour in it, every byte of the
  // row under the bit mask of that colour's pixels there. Each pixel's planes come
  // out as from a write of its own, since the read before each write gives the
  // latches the byte as it is and the bits outside the mask keep them; a write
  // takes only the low four bits of the colour, so colours are told apart by those.
  constexpr int kColors = 16;
  // Kept clear between rows: a colour's masks are cleared again after its write.
  uint8_t masks[kColors][kBytesPerRow];
  for (auto& colorMasks : masks)
    std::memset(colorMasks, 0, static_cast<size_t>(bytes));
  int lastX = -1;
  for (int y = y1; y <= y2; ++y) {
    const uint8_t* row = source + static_cast<ptrdiff_t>(y - y1) * stride;
    uint32_t used = 0;
    int rowLast = -1;
    for (int x = x1; x <= x2; ++x) {
      const uint8_t v = row[x - x1];
      if (v == transparent) continue;
      const int c = (v == 0 ? zeroColor : v) & (kColors - 1);
      masks[c][(x >> 3) - firstByte] |= PixelMask(x);
      used |= 1U << c;
      rowLast = x;
    }
    for (int c = 0; c < kColors; ++c) {
      if ((used & (1U << c)) == 0) continue;
      ReadWriteUnderMasks(ByteOffset(x1, y), masks[c], bytes, static_cast<uint8_t>(c));
      std::memset(masks[c], 0, static_cast<size_t>(bytes));
    }
    if (rowLast >= 0) lastX = rowLast;
  }
  // The bit mask as a write for every pixel would have left it.
  if (lastX >= 0) SetRegister(kBitMask, PixelMask(lastX));
}

void Vga16Driver::ResetAdapter() {
  SetRegister(kBitMask, 0xFF);
  SetRegister(kModeRegister, kWriteMode0);
  SetRegister(kFunction, 0);
  SetRegister(kSetReset, 0);
  SetRegister(kEnableSetReset, 0);
}

void Vga16Driver::BlitRows(int xByte, int y, int bytesWide, int rows, int stride, uint8_t color,
                           const uint8_t* buffer) {
  SetRegister(kModeRegister, kWriteMode2);
  SetRegister(kFunction, FunctionOf(kWriteReplace));
  if (bytesWide <= 0) return;
  for (int r = 0; r < rows; ++r) {
    const uint8_t* bits = buffer + static_cast<ptrdiff_t>(r) * stride;
    ReadWriteUnderMasks(static_cast<uint16_t>((y + r) * kBytesPerRow + xByte), bits, bytesWide,
                        color);
  }
}

void Vga16Driver::CopyRows(int fromRow, int toRow, int count) {
  if (count <= 0) return;
  SetRegister(kModeRegister, kWriteMode1);
  platform::MoveVideoBytes(platform::kVideoSegment, static_cast<uint16_t>(fromRow * kBytesPerRow),
                           static_cast<uint16_t>(toRow * kBytesPerRow),
                           static_cast<uint32_t>(count) * kBytesPerRow);
}

}  // namespace hullcat
