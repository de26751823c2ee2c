#include "platform/video/vga_planes.h"

#include <algorithm>

namespace hullcat::platform {

namespace {

constexpr uint8_t kWriteModeBits = 0x03;
constexpr uint8_t kReadModeBit = 0x08;
constexpr uint8_t kRotateCountBits = 0x07;
constexpr int kFunctionShift = 3;
constexpr uint8_t kPlaneBits = 0x0F;

enum Function : uint8_t { kReplace = 0, kAnd = 1, kOr = 2, kXor = 3 };

uint8_t RotateRight(uint8_t value, int count) {
  count &= 7;
  if (count == 0) return value;
  return static_cast<uint8_t>((value >> count) | (value << (8 - count)));
}

uint8_t Spread(bool bit) {
  return bit ? 0xFF : 0x00;
}

uint8_t Combine(uint8_t data, uint8_t latch, uint8_t function) {
  switch (function) {
    case kAnd:
      return data & latch;
    case kOr:
      return data | latch;
    case kXor:
      return data ^ latch;
    default:
      return data;
  }
}

}  // namespace

VgaPlanes::VgaPlanes() : planes_(static_cast<size_t>(kPlaneCount) * kPlaneBytes, 0) {
  Reset();
}

void VgaPlanes::Reset() {
  std::fill(planes_.begin(), planes_.end(), 0);
  graphics_.fill(0);
  graphics_[kMiscellaneous] = 0x05;  // graphics mode, memory at A000h for 64 KB
  graphics_[kColorDontCare] = kPlaneBits;
  graphics_[kBitMask] = 0xFF;
  sequencer_.fill(0);
  sequencer_[kSequencerMapMask] = kPlaneBits;
  latches_.fill(0);
  graphicsIndex_ = 0;
  sequencerIndex_ = 0;
}

void VgaPlanes::WriteGraphicsRegister(uint8_t value) {
  if (graphicsIndex_ < kGraphicsRegisterCount) graphics_[graphicsIndex_] = value;
}

uint8_t VgaPlanes::ReadGraphicsRegister() const {
  return graphicsIndex_ < kGraphicsRegisterCount ? graphics_[graphicsIndex_] : 0xFF;
}

void VgaPlanes::WriteSequencerRegister(uint8_t value) {
  if (sequencerIndex_ < kSequencerRegisterCount) sequencer_[sequencerIndex_] = value;
}

uint8_t VgaPlanes::ReadSequencerRegister() const {
  return sequencerIndex_ < kSequencerRegisterCount ? sequencer_[sequencerIndex_] : 0xFF;
}

uint8_t VgaPlanes::Read(uint16_t offset) {
  for (int p = 0; p < kPlaneCount; ++p)
    latches_[p] = planes_[PlaneStart(p) + offset];
  if ((graphics_[kGraphicsMode] & kReadModeBit) == 0)
    return latches_[graphics_[kReadMapSelect] & 3];
  // Colour compare: a bit is set where every selected plane matches its compare bit.
  uint8_t match = 0xFF;
  for (int p = 0; p < kPlaneCount; ++p) {
    if ((graphics_[kColorDontCare] >> p) & 1)
      match &= static_cast<uint8_t>(~(latches_[p] ^ Spread((graphics_[kColorCompare] >> p) & 1)));
  }
  return match;
}

void VgaPlanes::Write(uint16_t offset, uint8_t value) {
  const uint8_t writeMode = graphics_[kGraphicsMode] & kWriteModeBits;
  const uint8_t mapMask = sequencer_[kSequencerMapMask] & kPlaneBits;
  if (writeMode == 1) {
    for (int p = 0; p < kPlaneCount; ++p) {
      if ((mapMask >> p) & 1) planes_[PlaneStart(p) + offset] = latches_[p];
    }
    return;
  }
  const uint8_t rotated = RotateRight(value, graphics_[kDataRotate] & kRotateCountBits);
  const uint8_t function = (graphics_[kDataRotate] >> kFunctionShift) & 3;
  uint8_t bitMask = graphics_[kBitMask];
  if (writeMode == 3) bitMask &= rotated;
  const uint8_t setReset = graphics_[kSetReset];
  const uint8_t enableSetReset = graphics_[kEnableSetReset];
  for (int p = 0; p < kPlaneCount; ++p) {
    if (((mapMask >> p) & 1) == 0) continue;
    uint8_t data = 0;
    switch (writeMode) {
      case 0:
        data = ((enableSetReset >> p) & 1) ? Spread((setReset >> p) & 1) : rotated;
        break;
      case 2:
        data = Spread((value >> p) & 1);
        break;
      default:
        data = Spread((setReset >> p) & 1);
        break;
    }
    const uint8_t latch = latches_[p];
    data = Combine(data, latch, function);
    planes_[PlaneStart(p) + offset] =
        static_cast<uint8_t>((data & bitMask) | (latch & static_cast<uint8_t>(~bitMask)));
  }
}

uint8_t VgaPlanes::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= kBytesPerRow * 8) return 0;
  const uint32_t offset = static_cast<uint32_t>(y) * kBytesPerRow + static_cast<uint32_t>(x) / 8;
  if (offset >= kPlaneBytes) return 0;
  const int bit = 7 - (x & 7);
  uint8_t color = 0;
  for (int p = 0; p < kPlaneCount; ++p)
    color |= static_cast<uint8_t>(((planes_[PlaneStart(p) + offset] >> bit) & 1) << p);
  return color;
}

void VgaPlanes::StorePixel(int x, int y, uint8_t color) {
  if (x < 0 || y < 0 || x >= kBytesPerRow * 8) return;
  const uint32_t offset = static_cast<uint32_t>(y) * kBytesPerRow + static_cast<uint32_t>(x) / 8;
  if (offset >= kPlaneBytes) return;
  const auto bit = static_cast<uint8_t>(0x80 >> (x & 7));
  for (int p = 0; p < kPlaneCount; ++p) {
    uint8_t& b = planes_[PlaneStart(p) + offset];
    b = ((color >> p) & 1) ? (b | bit) : (b & static_cast<uint8_t>(~bit));
  }
}

}  // namespace hullcat::platform
