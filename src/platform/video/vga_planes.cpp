#include "platform/video/vga_planes.h"

#include <algorithm>

namespace hullcat::platform {

namespace {

constexpr uint8_t kWriteModeBits = 0x03;
constexpr uint8_t kReadModeBit = 0x08;
constexpr uint8_t kRotateCountBits = 0x07;
constexpr int kFunctionShift = 3;
constexpr uint8_t kPlaneBits = 0x0F;
constexpr uint32_t kEveryPlane = 0x01010101;

enum Function : uint8_t { kReplace = 0, kAnd = 1, kOr = 2, kXor = 3 };

// Four plane bits (bit p for plane p) as a word with FFh in the bytes of the set ones.
uint32_t PlaneBytesOf(uint8_t bits) {
  uint32_t word = 0;
  for (int p = 0; p < 4; ++p) {
    if ((bits >> p) & 1) word |= 0xFFu << (8 * p);
  }
  return word;
}

struct PlaneByteTable {
  uint32_t words[16];
  PlaneByteTable() {
    for (uint8_t bits = 0; bits < 16; ++bits)
      words[bits] = PlaneBytesOf(bits);
  }
};

const PlaneByteTable kPlaneBytesOf;

uint32_t Expand(uint8_t planeBits) {
  return kPlaneBytesOf.words[planeBits & kPlaneBits];
}

uint8_t RotateRight(uint8_t value, int count) {
  count &= 7;
  if (count == 0) return value;
  return static_cast<uint8_t>((value >> count) | (value << (8 - count)));
}

}  // namespace

void VgaPlanes::Reset() {
  // Planes nothing has written to since the last reset are zero already; filling
  // them again would only touch a quarter of a megabyte for nothing.
  if (written_) memory_.fill(0);
  written_ = false;
  graphics_ = kBiosGraphics;
  sequencer_ = kBiosSequencer;
  latches_ = 0;
  graphicsIndex_ = 0;
  sequencerIndex_ = 0;
}

uint8_t VgaPlanes::Read(uint16_t offset) {
  latches_ = memory_[offset];
  if ((graphics_[kGraphicsMode] & kReadModeBit) == 0) return Latch(graphics_[kReadMapSelect]);
  // Colour compare: a bit is set where every selected plane matches its compare bit.
  const uint32_t differs =
      (latches_ ^ Expand(graphics_[kColorCompare])) & Expand(graphics_[kColorDontCare]);
  return static_cast<uint8_t>(~(differs | differs >> 8 | differs >> 16 | differs >> 24));
}

VgaPlanes::WritePlan VgaPlanes::PlanWrite(uint8_t value) const {
  WritePlan plan;
  plan.writeMode = graphics_[kGraphicsMode] & kWriteModeBits;
  plan.enabled = Expand(sequencer_[kSequencerMapMask]);
  plan.function = (graphics_[kDataRotate] >> kFunctionShift) & 3;
  const uint8_t rotated = RotateRight(value, graphics_[kDataRotate] & kRotateCountBits);
  switch (plan.writeMode) {
    case 0: {
      const uint32_t fromSetReset = Expand(graphics_[kEnableSetReset]);
      plan.data =
          (rotated * kEveryPlane & ~fromSetReset) | (Expand(graphics_[kSetReset]) & fromSetReset);
      break;
    }
    case 2:
      plan.data = Expand(value);
      break;
    case 3:
      plan.data = Expand(graphics_[kSetReset]);
      plan.maskLimit = rotated;
      break;
    default:
      break;
  }
  return plan;
}

uint32_t VgaPlanes::Apply(const WritePlan& plan, uint32_t word, uint32_t latches, uint8_t bitMask) {
  if (plan.writeMode == 1) return (word & ~plan.enabled) | (latches & plan.enabled);
  uint32_t data = plan.data;
  switch (plan.function) {
    case kAnd:
      data &= latches;
      break;
    case kOr:
      data |= latches;
      break;
    case kXor:
      data ^= latches;
      break;
    default:
      break;
  }
  const uint32_t fromData = static_cast<uint32_t>(bitMask & plan.maskLimit) * kEveryPlane;
  const uint32_t result = (data & fromData) | (latches & ~fromData);
  return (word & ~plan.enabled) | (result & plan.enabled);
}

void VgaPlanes::Write(uint16_t offset, uint8_t value) {
  written_ = true;
  memory_[offset] = Apply(PlanWrite(value), memory_[offset], latches_, graphics_[kBitMask]);
}

void VgaPlanes::WriteUnderMasks(uint16_t offset, const uint8_t* masks, uint32_t count,
                                uint8_t value) {
  count = std::min(count, kPlaneBytes - offset);
  if (count == 0) return;
  // The registers other than the bit mask stay as they are for the whole run, so
  // the write mode and the function are settled once, outside the loop.
  const WritePlan plan = PlanWrite(value);
  written_ = true;
  uint32_t* words = memory_.data() + offset;
  // The latches end with the last byte as it was read, before its write.
  const uint32_t lastRead = words[count - 1];
  const auto run = [&](auto combine) {
    for (uint32_t i = 0; i < count; ++i) {
      const uint32_t latches = words[i];
      const uint32_t fromData = static_cast<uint32_t>(masks[i] & plan.maskLimit) * kEveryPlane;
      const uint32_t result = (combine(plan.data, latches) & fromData) | (latches & ~fromData);
      words[i] = (latches & ~plan.enabled) | (result & plan.enabled);
    }
  };
  if (plan.writeMode == 1) {
    // The latches are the byte just read: every byte stays as it is.
  } else if (plan.function == kAnd) {
    run([](uint32_t d, uint32_t l) { return d & l; });
  } else if (plan.function == kOr) {
    run([](uint32_t d, uint32_t l) { return d | l; });
  } else if (plan.function == kXor) {
    run([](uint32_t d, uint32_t l) { return d ^ l; });
  } else {
    run([](uint32_t d, uint32_t) { return d; });
  }
  latches_ = lastRead;
  graphicsIndex_ = kBitMask;
  graphics_[kBitMask] = masks[count - 1];
}

void VgaPlanes::MoveLatched(uint16_t from, uint16_t to, uint32_t count) {
  count = std::min({count, kPlaneBytes - from, kPlaneBytes - to});
  if (count == 0) return;
  const uint32_t enabled = Expand(sequencer_[kSequencerMapMask]);
  written_ = true;
  // Ascending one word at a time, so that a move onto itself further up repeats
  // what it has just written, as the byte by byte move does.
  for (uint32_t i = 0; i < count; ++i) {
    latches_ = memory_[from + i];
    uint32_t& word = memory_[to + i];
    word = (word & ~enabled) | (latches_ & enabled);
  }
}

void VgaPlanes::SetPlaneByte(int plane, uint16_t offset, uint8_t value) {
  const int shift = 8 * (plane & 3);
  written_ = true;
  memory_[offset] = (memory_[offset] & ~(0xFFu << shift)) | static_cast<uint32_t>(value) << shift;
}

uint8_t VgaPlanes::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= kBytesPerRow * 8) return 0;
  const uint32_t offset = static_cast<uint32_t>(y) * kBytesPerRow + static_cast<uint32_t>(x) / 8;
  if (offset >= kPlaneBytes) return 0;
  // Bit 7 - (x mod 8) of each plane's byte, plane p giving bit p of the colour.
  const uint32_t bits = (memory_[offset] >> (7 - (x & 7))) & kEveryPlane;
  return static_cast<uint8_t>((bits | bits >> 7 | bits >> 14 | bits >> 21) & kPlaneBits);
}

void VgaPlanes::StorePixel(int x, int y, uint8_t color) {
  if (x < 0 || y < 0 || x >= kBytesPerRow * 8) return;
  const uint32_t offset = static_cast<uint32_t>(y) * kBytesPerRow + static_cast<uint32_t>(x) / 8;
  if (offset >= kPlaneBytes) return;
  const uint32_t bit = (0x80u >> (x & 7)) * kEveryPlane;
  written_ = true;
  memory_[offset] = (memory_[offset] & ~bit) | (Expand(color) & bit);
}

}  // namespace hullcat::platform
