// The video memory of the VESA 256-colour mode: linear memory of the size the VESA
// BIOS reports (one byte per pixel, row y starting at y * 640), which the CPU sees
// only through the card's 64 KB windows.
//
// Each window (0 = A, 1 = B) has attributes (exists, readable, writable), a segment
// and a position in units of the granularity; offset o of a window at position p is
// linear byte p * granularity + o. A CPU read at a segment goes through the first
// window that exists there and is readable, a write through the first that is
// writable. A segment no window serves, or an address past the end of the memory,
// reads FFh and takes no writes. Offsets are 16 bits, so no access can leave its
// window.
#pragma once

#include <cstdint>
#include <vector>

#include "util/zeroed_bytes.h"

namespace hullcat::platform {

constexpr uint8_t kVesaWindowExists = 0x01;
constexpr uint8_t kVesaWindowReadable = 0x02;
constexpr uint8_t kVesaWindowWritable = 0x04;

struct VesaWindowLayout {
  uint8_t attributes[2] = {kVesaWindowExists | kVesaWindowReadable | kVesaWindowWritable, 0};
  uint16_t segment[2] = {0xA000, 0};
  uint32_t granularityBytes = 65536;  // 0 counts as 64 KB
};

class VesaMemory {
 public:
  static constexpr uint32_t kWindowBytes = 65536;

  VesaMemory(uint32_t sizeBytes, const VesaWindowLayout& layout);

  // VBE function 05h; windows other than 0 and 1 are ignored.
  void SetWindowPosition(uint8_t window, uint16_t position);
  uint16_t WindowPosition(uint8_t window) const { return window <= 1 ? position_[window] : 0; }

  uint8_t Read(uint16_t segment, uint16_t offset) const;
  void Write(uint16_t segment, uint16_t offset, uint8_t value);
  // The low byte at the offset, the high byte at the next (wrapping in the window).
  void WriteWord(uint16_t segment, uint16_t offset, uint16_t value);
  // String moves within one window: each gives how many bytes it reached, the count
  // cut at the window's end (the caller moves the window on and continues there).
  uint32_t Fill(uint16_t segment, uint16_t offset, uint8_t value, uint32_t count);
  uint32_t WriteBytes(uint16_t segment, uint16_t offset, const uint8_t* source, uint32_t count);
  uint32_t ReadBytes(uint16_t segment, uint16_t offset, uint8_t* target, uint32_t count) const;
  // `count` bytes `stride` apart from the offset set to `value`; every one of them
  // must lie within the window.
  void FillColumn(uint16_t segment, uint16_t offset, uint8_t value, uint32_t count,
                  uint32_t stride);
  // Rows of `width` bytes, row r from source + r * sourceStride to offset + r *
  // rowStride; every row must end within the window.
  void WriteRows(uint16_t segment, uint16_t offset, const uint8_t* source, uint32_t sourceStride,
                 uint32_t width, uint32_t rows, uint32_t rowStride);
  // Of `count` bytes from the offset, those whose bit is set in `bits` (most
  // significant bit first) get `value`; cut at the window's end like the moves above.
  uint32_t StoreBits(uint16_t segment, uint16_t offset, const uint8_t* bits, uint32_t count,
                     uint8_t value);

  // The linear memory itself, for the display and for tests.
  const uint8_t* Linear() const { return memory_.data(); }
  uint8_t* MutableLinear() { return memory_.data(); }
  uint32_t Size() const { return static_cast<uint32_t>(memory_.size()); }

 private:
  // The window serving the segment for reading or writing; -1 for none.
  int WindowFor(uint16_t segment, uint8_t access) const;
  // Linear address of a window offset; Size() and beyond mean no memory there.
  uint64_t Address(int window, uint16_t offset) const { return base_[window] + offset; }
  // How many of `count` bytes from the window offset lie in memory and in the window.
  uint32_t Reach(int window, uint16_t offset, uint32_t count) const;

  // Untouched pages of the memory cost nothing until drawn on.
  ZeroedBytes memory_;
  VesaWindowLayout layout_;
  uint16_t position_[2] = {0, 0};
  uint64_t base_[2] = {0, 0};
};

}  // namespace hullcat::platform
