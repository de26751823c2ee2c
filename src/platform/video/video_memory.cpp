/*
 * Carries out the program's accesses to video memory and ports according to the current mode. The
 * block functions first cut their count so that the run stays inside the 64 KB segment and return
 * the count they handled. In the VESA mode they pass the whole run to VesaMemory; otherwise they
 * mostly go byte by byte through ReadVideoByte and WriteVideoByte, so that in mode 12h the latches
 * and registers act on each byte. Writes to memory move the picture counter, which reads leave
 * alone.
 */
#include "platform/video/video_memory.h"

#include <algorithm>
#include <cstring>

#include "platform/video/adapter_state.h"

namespace hullcat::platform {

namespace {

// What a read gives where no memory or readable port answers.
constexpr uint8_t kNothing = 0xFF;
constexpr uint32_t kSegmentBytes = 65536;

// The offset is at most FFFFh, so the room left is at least 1 and the subtraction can't wrap.
// Offset FFF0h with count 100 gives 16.
uint32_t CutToSegment(uint16_t offset, uint32_t count) {
  return std::min(count, kSegmentBytes - offset);
}

AdapterState& a = adapterState;

}  // namespace

uint8_t ReadVideoByte(uint16_t segment, uint16_t offset) {
  switch (a.mode) {
    case VideoMode::kVga16:
      // This read has a side effect: it loads the latches that a following write may combine with
      // or store.
      return segment == kVideoSegment ? a.planes.Read(offset) : kNothing;
    case VideoMode::kTitle:
      return segment == kVideoSegment && offset < a.titleMemory.size() ? a.titleMemory[offset]
                                                                       : kNothing;
    case VideoMode::kVesa256:
      // ModeChanged sets this mode only while a.vesa exists, so the pointer needs no check here.
      return a.vesa->Read(segment, offset);
    default:
      return kNothing;
  }
}

void WriteVideoByte(uint16_t segment, uint16_t offset, uint8_t value) {
  switch (a.mode) {
    case VideoMode::kVga16:
      if (segment == kVideoSegment) a.planes.Write(offset, value);
      break;
    case VideoMode::kTitle:
      if (segment == kVideoSegment && offset < a.titleMemory.size()) a.titleMemory[offset] = value;
      break;
    case VideoMode::kVesa256:
      a.vesa->Write(segment, offset, value);
      break;
    default:
      // Text mode has nothing to change, so it leaves the counter as it is. In the other modes the
      // counter moves even if the address hit no memory.
      return;
  }
  a.pictureChanges++;
}

void WriteVideoWord(uint16_t segment, uint16_t offset, uint16_t value) {
  if (a.mode == VideoMode::kVesa256) {
    a.vesa->WriteWord(segment, offset, value);
    a.pictureChanges++;
    return;
  }
  // Low byte first, as the CPU stores a word: 1234h puts 34h at the offset and 12h after it. At
  // offset FFFFh the high byte wraps round to offset 0.
  WriteVideoByte(segment, offset, static_cast<uint8_t>(value & 0xFF));
  WriteVideoByte(segment, static_cast<uint16_t>(offset + 1), static_cast<uint8_t>(value >> 8));
}

uint32_t FillVideoBytes(uint16_t segment, uint16_t offset, uint8_t value, uint32_t count) {
  count = CutToSegment(offset, count);
  if (a.mode == VideoMode::kVesa256) {
    a.vesa->Fill(segment, offset, value, count);
    a.pictureChanges++;
    return count;
  }
  for (uint32_t i = 0; i < count; ++i)
    WriteVideoByte(segment, static_cast<uint16_t>(offset + i), value);
  return count;
}

uint32_t WriteVideoBytes(uint16_t segment, uint16_t offset, const uint8_t* source, uint32_t count) {
  count = CutToSegment(offset, count);
  if (a.mode == VideoMode::kVesa256) {
    a.vesa->WriteBytes(segment, offset, source, count);
    a.pictureChanges++;
    return count;
  }
  for (uint32_t i = 0; i < count; ++i)
    WriteVideoByte(segment, static_cast<uint16_t>(offset + i), source[i]);
  return count;
}

uint32_t ReadVideoBytes(uint16_t segment, uint16_t offset, uint8_t* target, uint32_t count) {
  count = CutToSegment(offset, count);
  if (a.mode == VideoMode::kVesa256) {
    a.vesa->ReadBytes(segment, offset, target, count);
    return count;
  }
  for (uint32_t i = 0; i < count; ++i)
    target[i] = ReadVideoByte(segment, static_cast<uint16_t>(offset + i));
  return count;
}

uint32_t FillVideoColumn(uint16_t segment, uint16_t offset, uint8_t value, uint32_t count,
                         uint32_t stride) {
  if (count == 0) return 0;
  // The last byte may start at FFFFh at the latest. Offset FF00h with stride 80 gives 255 / 80 + 1
  // = 4 bytes, the last at FFF0h. Stride 0 would divide by zero and needs no cut, as it stays on
  // one byte.
  if (stride != 0) count = std::min(count, (kSegmentBytes - 1 - offset) / stride + 1);
  if (a.mode == VideoMode::kVesa256) {
    a.vesa->FillColumn(segment, offset, value, count, stride);
    a.pictureChanges++;
    return count;
  }
  for (uint32_t i = 0; i < count; ++i)
    WriteVideoByte(segment, static_cast<uint16_t>(offset + i * stride), value);
  return count;
}

uint32_t WriteVideoRows(uint16_t segment, uint16_t offset, const uint8_t* source,
                        uint32_t sourceStride, uint32_t width, uint32_t rows, uint32_t rowStride) {
  // Rows that end within the segment: row r ends at offset + r * rowStride + width.
  if (width == 0 || width > kSegmentBytes - offset) return 0;
  // The furthest a row's start may move from the offset. Rows that would cross the end are left
  // out whole, not shortened: offset 0 with width and stride 640 leaves 64896, and 64896 / 640 + 1
  // = 102 rows. The check above keeps this subtraction from wrapping.
  const uint32_t room = kSegmentBytes - offset - width;
  rows = std::min(rows, rowStride == 0 ? rows : room / rowStride + 1);
  if (a.mode == VideoMode::kVesa256) {
    a.vesa->WriteRows(segment, offset, source, sourceStride, width, rows, rowStride);
    a.pictureChanges++;
    return rows;
  }
  for (uint32_t r = 0; r < rows; ++r) {
    WriteVideoBytes(segment, static_cast<uint16_t>(offset + r * rowStride),
                    source + r * sourceStride, width);
  }
  return rows;
}

uint32_t StoreVideoBits(uint16_t segment, uint16_t offset, const uint8_t* bits, uint32_t count,
                        uint8_t value) {
  count = CutToSegment(offset, count);
  if (a.mode == VideoMode::kVesa256) {
    a.vesa->StoreBits(segment, offset, bits, count, value);
    a.pictureChanges++;
    return count;
  }
  for (uint32_t i = 0; i < count; ++i) {
    // The highest bit comes first: i = 10 tests 20h of bits[1]. Bytes whose bit is clear keep
    // their content.
    if (bits[i / 8] & (0x80 >> (i % 8)))
      WriteVideoByte(segment, static_cast<uint16_t>(offset + i), value);
  }
  return count;
}

uint32_t WriteVideoBytesUnderMasks(uint16_t segment, uint16_t offset, const uint8_t* masks,
                                   uint32_t count, uint8_t value) {
  count = CutToSegment(offset, count);
  if (a.mode == VideoMode::kVga16 && segment == kVideoSegment) {
    // Leaves the latches, the graphics index and the bit mask register as the byte by byte
    // sequence would, but moves the picture counter once instead of once per byte.
    a.planes.WriteUnderMasks(offset, masks, count, value);
    a.pictureChanges++;
    return count;
  }
  for (uint32_t i = 0; i < count; ++i) {
    const auto at = static_cast<uint16_t>(offset + i);
    // Index in the low byte, mask in the high byte: mask F0h goes out as F008h. The register is
    // kept up to date here too, though the linear memory of mode 13h takes the value whole
    // whatever the mask.
    OutPortWord(kGraphicsIndexPort, static_cast<uint16_t>(VgaPlanes::kBitMask | masks[i] << 8));
    ReadVideoByte(segment, at);
    WriteVideoByte(segment, at, value);
  }
  return count;
}

uint32_t MoveVideoBytes(uint16_t segment, uint16_t from, uint16_t to, uint32_t count) {
  // Both runs must fit, so the shorter room decides: from FFF0h to 0 moves at most 16 bytes.
  count = std::min(CutToSegment(from, count), CutToSegment(to, count));
  // Only in write mode 1 does the CPU byte play no part, which lets whole plane words be moved.
  // The other write modes need the loop below.
  if (a.mode == VideoMode::kVga16 && segment == kVideoSegment && a.planes.CopiesLatches()) {
    a.planes.MoveLatched(from, to, count);
    if (count > 0) a.pictureChanges++;
    return count;
  }
  // Each byte is read just before its write, so the latches belong to that byte. Going upwards, a
  // move to from + 1 in mode 13h spreads the first byte over the run; a memmove would not.
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t value = ReadVideoByte(segment, static_cast<uint16_t>(from + i));
    WriteVideoByte(segment, static_cast<uint16_t>(to + i), value);
  }
  return count;
}

void OutPort(uint16_t port, uint8_t value) {
  switch (port) {
    case kSequencerIndexPort:
      a.planes.SelectSequencerRegister(value);
      break;
    case kSequencerDataPort:
      a.planes.WriteSequencerRegister(value);
      break;
    case kGraphicsIndexPort:
      a.planes.SelectGraphicsRegister(value);
      break;
    case kGraphicsDataPort:
      a.planes.WriteGraphicsRegister(value);
      break;
    case kDacWriteIndexPort:
      // Goes through the adapter's functions so that a finished DAC entry moves the palette
      // counter.
      DacWritePortIndex(value);
      break;
    case kDacDataPort:
      DacWritePortData(value);
      break;
    default:
      break;
  }
}

void OutPortWord(uint16_t port, uint16_t value) {
  const auto low = static_cast<uint8_t>(value & 0xFF);
  const auto high = static_cast<uint8_t>(value >> 8);
  // The index and data pair of the graphics controller in one go, as the engines
  // program it.
  if (port == kGraphicsIndexPort) {
    a.planes.SelectGraphicsRegister(low);
    a.planes.WriteGraphicsRegister(high);
    return;
  }
  // Other ports get two byte writes, low byte to the port and high byte to the next: 0F02h at 3C4h
  // selects the map mask and enables all four planes.
  OutPort(port, low);
  OutPort(static_cast<uint16_t>(port + 1), high);
}

uint8_t InPort(uint16_t port) {
  switch (port) {
    case kSequencerDataPort:
      return a.planes.ReadSequencerRegister();
    case kGraphicsDataPort:
      return a.planes.ReadGraphicsRegister();
    default:
      return kNothing;
  }
}

// Looks at the picture without going through CPU reads, so the latches stay as they are.
uint8_t PixelAt(int x, int y) {
  switch (CurrentVideoMode()) {
    case VideoMode::kVga16:
    case VideoMode::kTitle:
      return BiosReadPixel(x, y);
    case VideoMode::kVesa256: {
      if (x < 0 || y < 0 || x >= kSurfaceWidth) return 0;
      const VesaMemory& vesa = *VesaHardware();
      // Worked out in 64 bits so that a large y can't wrap back into the memory. Only the memory
      // size limits y, so rows below the visible 480 can be read as well.
      const uint64_t at = static_cast<uint64_t>(y) * kSurfaceWidth + static_cast<uint64_t>(x);
      return at < vesa.Size() ? vesa.Linear()[at] : 0;
    }
    default:
      return 0;
  }
}

void StorePixel(int x, int y, uint8_t color) {
  switch (CurrentVideoMode()) {
    case VideoMode::kVga16:
      VgaHardware().StorePixel(x, y, color);
      break;
    case VideoMode::kTitle:
      if (x < 0 || y < 0 || x >= kTitleWidth || y >= kTitleHeight) return;
      // Not null here: BiosSetMode allocates this memory before the mode becomes kTitle.
      VideoMemory()[static_cast<size_t>(y) * kTitleWidth + x] = color;
      break;
    case VideoMode::kVesa256: {
      if (x < 0 || y < 0 || x >= kSurfaceWidth) return;
      VesaMemory& vesa = *VesaHardware();
      const uint64_t at = static_cast<uint64_t>(y) * kSurfaceWidth + static_cast<uint64_t>(x);
      if (at < vesa.Size()) vesa.MutableLinear()[at] = color;
      break;
    }
    default:
      return;
  }
  NoteVideoChange();
}

}  // namespace hullcat::platform
