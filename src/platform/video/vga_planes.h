// The planar memory of the 16-colour VGA mode and the two register blocks between it
// and the CPU: the sequencer (map mask) and the graphics controller.
//
// Four planes of 64 KB; offset o of the CPU window at A000h is byte o of every plane,
// and pixel (x, y) of mode 12h is bit 7 - (x mod 8) of byte y * 80 + x div 8 in each
// plane, the four bits making its colour.
//
// A CPU read loads the four latches with the planes' bytes at the offset. Read mode 0
// gives the byte of the plane named by the read map select; read mode 1 gives a bit
// per pixel that is set where the pixel matches the colour compare register in the
// planes the colour don't-care register selects.
//
// A CPU write produces one byte per plane and stores it in the planes the map mask
// enables:
// - write mode 0: the CPU byte rotated right by the rotate count, or, for planes with
//   their enable set/reset bit, FFh or 00h from the set/reset bit;
// - write mode 1: the latches as they are (function and bit mask play no part);
// - write mode 2: FFh or 00h from bit p of the CPU byte for plane p;
// - write mode 3: FFh or 00h from the set/reset bit, with the bit mask ANDed with the
//   rotated CPU byte.
// In modes 0, 2 and 3 the byte is then combined with the plane's latch by the
// function select (replace, AND, OR, XOR), and only the bits set in the bit mask come
// from the result; the others keep the latch.
//
// The four planes' bytes of one offset are kept together in one 32-bit word, plane p
// in bits 8p to 8p + 7, so that a read loads all four latches at once and a write
// works on the four planes in one go.
#pragma once

#include <array>
#include <cstdint>

namespace hullcat::platform {

class VgaPlanes {
 public:
  static constexpr uint32_t kPlaneBytes = 65536;
  static constexpr int kPlaneCount = 4;
  static constexpr int kBytesPerRow = 80;

  // Graphics controller registers (index at port 3CEh, value at 3CFh).
  enum GraphicsRegister : uint8_t {
    kSetReset = 0,
    kEnableSetReset = 1,
    kColorCompare = 2,
    kDataRotate = 3,  // bits 0-2 rotate count, bits 3-4 function select
    kReadMapSelect = 4,
    kGraphicsMode = 5,  // bits 0-1 write mode, bit 3 read mode
    kMiscellaneous = 6,
    kColorDontCare = 7,
    kBitMask = 8,
  };
  static constexpr int kGraphicsRegisterCount = 9;
  // Sequencer registers (index at port 3C4h, value at 3C5h).
  static constexpr uint8_t kSequencerMapMask = 2;
  static constexpr int kSequencerRegisterCount = 5;

  // In the state Reset gives.
  constexpr VgaPlanes() = default;

  // The registers as the BIOS leaves them after setting a planar mode (write mode 0,
  // replace, bit mask FFh, every plane enabled), latches and planes cleared.
  void Reset();

  void SelectGraphicsRegister(uint8_t index) { graphicsIndex_ = index; }
  void WriteGraphicsRegister(uint8_t value) {
    if (graphicsIndex_ < kGraphicsRegisterCount) graphics_[graphicsIndex_] = value;
  }
  uint8_t ReadGraphicsRegister() const {
    return graphicsIndex_ < kGraphicsRegisterCount ? graphics_[graphicsIndex_] : 0xFF;
  }
  void SelectSequencerRegister(uint8_t index) { sequencerIndex_ = index; }
  void WriteSequencerRegister(uint8_t value) {
    if (sequencerIndex_ < kSequencerRegisterCount) sequencer_[sequencerIndex_] = value;
  }
  uint8_t ReadSequencerRegister() const {
    return sequencerIndex_ < kSequencerRegisterCount ? sequencer_[sequencerIndex_] : 0xFF;
  }

  uint8_t Read(uint16_t offset);
  void Write(uint16_t offset, uint8_t value);
  // For each of `count` bytes from the offset (cut at the end of the planes): the bit
  // mask register set to masks[i], the byte read, `value` written: what a glyph row
  // or a fill row of the 16-colour engine does byte by byte, in one call.
  void WriteUnderMasks(uint16_t offset, const uint8_t* masks, uint32_t count, uint8_t value);
  // Write mode 1, where a write stores the latches whatever the CPU byte: a byte by
  // byte move (each byte read, then written) is then a move of the planes' words.
  bool CopiesLatches() const { return (graphics_[kGraphicsMode] & 0x03) == 1; }
  // In write mode 1: for each of `count` bytes, upwards, the byte at from + i read and
  // the byte at to + i written (cut at the end of the planes), as the CPU's string
  // move does it.
  void MoveLatched(uint16_t from, uint16_t to, uint32_t count);

  // Direct views (no registers involved), for the display and for tests: the byte of
  // a plane at an offset, and the four planes' bytes of every offset as words.
  uint8_t PlaneByte(int plane, uint16_t offset) const {
    return static_cast<uint8_t>(memory_[offset] >> (8 * (plane & 3)));
  }
  void SetPlaneByte(int plane, uint16_t offset, uint8_t value);
  const uint32_t* PlaneWords() const { return memory_.data(); }
  uint8_t Latch(int plane) const { return static_cast<uint8_t>(latches_ >> (8 * (plane & 3))); }
  uint8_t GraphicsRegisterValue(GraphicsRegister reg) const { return graphics_[reg]; }
  // The colour of one pixel of the 640-wide planar layout.
  uint8_t PixelAt(int x, int y) const;
  void StorePixel(int x, int y, uint8_t color);

 private:
  // What a CPU write of a value does under the registers as they are, apart from
  // the bit mask: the write mode, the enabled planes, the function, the planes'
  // data before the function and the bits the bit mask may pass (write mode 3 ANDs
  // it with the rotated value).
  struct WritePlan {
    uint8_t writeMode = 0;
    uint8_t function = 0;
    uint8_t maskLimit = 0xFF;
    uint32_t enabled = 0;
    uint32_t data = 0;
  };
  WritePlan PlanWrite(uint8_t value) const;
  // The word of the four planes after a write under the plan and the bit mask.
  static uint32_t Apply(const WritePlan& plan, uint32_t word, uint32_t latches, uint8_t bitMask);

  // Graphics mode with memory at A000h for 64 KB; every plane compared, written
  // through the bit mask and enabled.
  static constexpr std::array<uint8_t, kGraphicsRegisterCount> kBiosGraphics = {
      0, 0, 0, 0, 0, 0, 0x05, 0x0F, 0xFF};
  static constexpr std::array<uint8_t, kSequencerRegisterCount> kBiosSequencer = {0, 0, 0x0F, 0, 0};

  std::array<uint32_t, kPlaneBytes> memory_{};
  bool written_ = false;  // a write since the last reset
  std::array<uint8_t, kGraphicsRegisterCount> graphics_ = kBiosGraphics;
  std::array<uint8_t, kSequencerRegisterCount> sequencer_ = kBiosSequencer;
  uint32_t latches_ = 0;
  uint8_t graphicsIndex_ = 0;
  uint8_t sequencerIndex_ = 0;
};

}  // namespace hullcat::platform
