/*
 * Carries out CPU accesses to VESA memory through two movable windows. Each access first picks a
 * window by segment and access right, then adds the offset to that window's base to get a linear
 * address, and finally checks it against the memory size. The bulk operations do this once per run
 * or row rather than per byte. Those that return a count report the length cut at the window's
 * end, even where no memory took the bytes, so a caller can move the window and go on.
 */
#include "platform/video/vesa_memory.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace hullcat::platform {

namespace {

constexpr uint8_t kNoMemory = 0xFF;

// For every byte of bits, the eight bytes it selects: FFh where its bit is set, the
// byte of bit 7 first in memory.
constexpr std::array<uint64_t, 256> MakeByteMasks() {
  // Built as bytes and then cast, so the order in memory is the same on any host: A0h gives FFh in
  // bytes 0 and 2 and zero elsewhere.
  std::array<uint64_t, 256> masks{};
  for (int b = 0; b < 256; ++b) {
    std::array<uint8_t, 8> bytes{};
    for (int j = 0; j < 8; ++j)
      bytes[j] = ((b >> (7 - j)) & 1) != 0 ? 0xFF : 0x00;
    masks[b] = std::bit_cast<uint64_t>(bytes);
  }
  return masks;
}

constexpr std::array<uint64_t, 256> kByteMasks = MakeByteMasks();

}  // namespace

VesaMemory::VesaMemory(uint32_t sizeBytes, const VesaWindowLayout& layout)
    : memory_(sizeBytes), layout_(layout) {
  // With a granularity of 0 every position would map to linear byte 0.
  if (layout_.granularityBytes == 0) layout_.granularityBytes = kWindowBytes;
}

void VesaMemory::SetWindowPosition(uint8_t window, uint16_t position) {
  if (window > 1) return;
  position_[window] = position;
  // Kept ready so that an access needs only an addition. Position 2 at 64 KB granularity gives
  // base 131072. The 64-bit product cannot overflow.
  base_[window] = static_cast<uint64_t>(position) * layout_.granularityBytes;
}

// Window 0 wins when both match. A read-only and a write-only window may share a segment, each
// then serving its own kind of access.
int VesaMemory::WindowFor(uint16_t segment, uint8_t access) const {
  for (int w = 0; w < 2; ++w) {
    const uint8_t a = layout_.attributes[w];
    if ((a & kVesaWindowExists) && (a & access) && layout_.segment[w] == segment) return w;
  }
  return -1;
}

uint32_t VesaMemory::Reach(int window, uint16_t offset, uint32_t count) const {
  count = std::min(count, kWindowBytes - offset);
  const uint64_t start = Address(window, offset);
  // Must come before the subtraction below, which would wrap for a start past the end. With 100000
  // bytes of memory and a start of 99536, a count of 1000 is cut to 464.
  if (start >= memory_.size()) return 0;
  return static_cast<uint32_t>(std::min<uint64_t>(count, memory_.size() - start));
}

uint8_t VesaMemory::Read(uint16_t segment, uint16_t offset) const {
  const int w = WindowFor(segment, kVesaWindowReadable);
  if (w < 0) return kNoMemory;
  const uint64_t at = Address(w, offset);
  return at < memory_.size() ? memory_[at] : kNoMemory;
}

void VesaMemory::Write(uint16_t segment, uint16_t offset, uint8_t value) {
  const int w = WindowFor(segment, kVesaWindowWritable);
  if (w < 0) return;
  const uint64_t at = Address(w, offset);
  if (at < memory_.size()) memory_[at] = value;
}

void VesaMemory::WriteWord(uint16_t segment, uint16_t offset, uint16_t value) {
  const int w = WindowFor(segment, kVesaWindowWritable);
  if (w < 0) return;
  const uint64_t low = Address(w, offset);
  // The cast wraps FFFFh to offset 0 of the same window. Each byte is checked on its own, since
  // one may lie in memory and the other not.
  const uint64_t high = Address(w, static_cast<uint16_t>(offset + 1));
  if (low < memory_.size()) memory_[low] = static_cast<uint8_t>(value & 0xFF);
  if (high < memory_.size()) memory_[high] = static_cast<uint8_t>(value >> 8);
}

uint32_t VesaMemory::Fill(uint16_t segment, uint16_t offset, uint8_t value, uint32_t count) {
  // An offset of 65000 leaves 536 bytes, so a count of 1000 becomes 536. The difference is at
  // least 1, so a nonzero count always makes progress.
  count = std::min(count, kWindowBytes - offset);
  const int w = WindowFor(segment, kVesaWindowWritable);
  if (w < 0) return count;
  const uint32_t inMemory = Reach(w, offset, count);
  if (inMemory > 0) std::memset(memory_.data() + Address(w, offset), value, inMemory);
  return count;
}

uint32_t VesaMemory::WriteBytes(uint16_t segment, uint16_t offset, const uint8_t* source,
                                uint32_t count) {
  count = std::min(count, kWindowBytes - offset);
  const int w = WindowFor(segment, kVesaWindowWritable);
  if (w < 0) return count;
  const uint32_t inMemory = Reach(w, offset, count);
  if (inMemory > 0) std::memcpy(memory_.data() + Address(w, offset), source, inMemory);
  return count;
}

uint32_t VesaMemory::ReadBytes(uint16_t segment, uint16_t offset, uint8_t* target,
                               uint32_t count) const {
  count = std::min(count, kWindowBytes - offset);
  const int w = WindowFor(segment, kVesaWindowReadable);
  const uint32_t inMemory = w < 0 ? 0 : Reach(w, offset, count);
  if (inMemory > 0) std::memcpy(target, memory_.data() + Address(w, offset), inMemory);
  // The part without memory reads as FFh, so the target is filled for the whole returned count.
  // With no window that is all of it.
  std::memset(target + inMemory, kNoMemory, count - inMemory);
  return count;
}

void VesaMemory::FillColumn(uint16_t segment, uint16_t offset, uint8_t value, uint32_t count,
                            uint32_t stride) {
  const int w = WindowFor(segment, kVesaWindowWritable);
  if (w < 0) return;
  for (uint32_t i = 0; i < count; ++i) {
    // Addresses rise with i only while the column stays in the window, as the caller must ensure;
    // the early break relies on that.
    const uint64_t at = Address(w, static_cast<uint16_t>(offset + i * stride));
    if (at >= memory_.size()) break;  // this byte and the ones after it lie past the memory
    memory_[at] = value;
  }
}

void VesaMemory::WriteRows(uint16_t segment, uint16_t offset, const uint8_t* source,
                           uint32_t sourceStride, uint32_t width, uint32_t rows,
                           uint32_t rowStride) {
  const int w = WindowFor(segment, kVesaWindowWritable);
  // Zero rows must leave here, because rows - 1 below would wrap to a huge number.
  if (w < 0 || rows == 0) return;
  // Tests only the end of the last row, which is the highest address: 3 rows of 100 bytes at
  // stride 640 end 1380 bytes after the first one's start.
  if (Address(w, offset) + static_cast<uint64_t>(rows - 1) * rowStride + width <= memory_.size()) {
    // Every row in memory: no row needs cutting.
    uint8_t* out = memory_.data() + Address(w, offset);
    for (uint32_t r = 0; r < rows; ++r, source += sourceStride, out += rowStride)
      std::memcpy(out, source, width);
    return;
  }
  for (uint32_t r = 0; r < rows; ++r, source += sourceStride) {
    const auto at = static_cast<uint16_t>(offset + r * rowStride);
    // A row that crosses the end of memory is written up to that end.
    const uint32_t inMemory = Reach(w, at, width);
    if (inMemory == 0) break;  // this row and the ones after it lie past the memory
    std::memcpy(memory_.data() + Address(w, at), source, inMemory);
  }
}

uint32_t VesaMemory::StoreBits(uint16_t segment, uint16_t offset, const uint8_t* bits,
                               uint32_t count, uint8_t value) {
  count = std::min(count, kWindowBytes - offset);
  const int w = WindowFor(segment, kVesaWindowWritable);
  const uint32_t inMemory = w < 0 ? 0 : Reach(w, offset, count);
  if (inMemory == 0) return count;
  uint8_t* out = memory_.data() + Address(w, offset);
  // Sixteen bytes for each two bytes of bits, then eight for one, merged through
  // their masks without a branch (glyph bits are too irregular to predict); the
  // rest one by one.
  using Bytes16 = uint8_t __attribute__((vector_size(16)));
  // Repeats the value in all eight bytes: 05h gives 0505050505050505h.
  const uint64_t fill = 0x0101010101010101ULL * value;
  const Bytes16 fill16 = {value, value, value, value, value, value, value, value,
                          value, value, value, value, value, value, value, value};
  uint32_t i = 0;
  // Of 27 bytes, this loop takes 16, the next 8 and the last 3. Here i stays a multiple of 8, so
  // each step starts at the top bit of a byte of bits.
  for (; i + 16 <= inMemory; i += 16) {
    const uint64_t masks[2] = {kByteMasks[bits[i / 8]], kByteMasks[bits[i / 8 + 1]]};
    Bytes16 mask, sixteen;
    std::memcpy(&mask, masks, sizeof mask);
    // Copied through memcpy because the output may start at any address, aligned or not.
    std::memcpy(&sixteen, out + i, sizeof sixteen);
    // Where the mask is FFh the old byte cancels out and the fill remains; where it is 0 the old
    // byte stays. Old 12h and fill 34h give 12h ^ 26h = 34h.
    sixteen ^= (sixteen ^ fill16) & mask;
    std::memcpy(out + i, &sixteen, sizeof sixteen);
  }
  for (; i + 8 <= inMemory; i += 8) {
    uint64_t eight;
    std::memcpy(&eight, out + i, sizeof eight);
    eight ^= (eight ^ fill) & kByteMasks[bits[i / 8]];
    std::memcpy(out + i, &eight, sizeof eight);
  }
  for (; i < inMemory; ++i) {
    // Byte 17 is governed by bit 40h of bits[2].
    if ((bits[i / 8] & (0x80 >> (i % 8))) != 0) out[i] = value;
  }
  return count;
}

}  // namespace hullcat::platform
