// The video memory and the video ports as the CPU reaches them: bytes at
// segment:offset and the index/data port pairs of the sequencer, the graphics
// controller and the DAC.
//
// In mode 13h segment A000h holds the 64,000 pixels directly; in mode 12h every
// access at A000h goes through the graphics controller (reads load the latches,
// writes follow the write mode); in the VESA mode the segment of a window reaches
// the part of the linear memory the window is positioned on. Elsewhere reads give
// FFh and writes go nowhere. Offsets are 16 bits: nothing outside a window can be
// reached.
//
// The string moves stand for the CPU's repeated string instructions: they act
// byte by byte as those would, within one segment, the count cut at its end.
#pragma once

#include <cstdint>

namespace hullcat::platform {

constexpr uint16_t kVideoSegment = 0xA000;

constexpr uint16_t kSequencerIndexPort = 0x3C4;
constexpr uint16_t kSequencerDataPort = 0x3C5;
constexpr uint16_t kDacWriteIndexPort = 0x3C8;
constexpr uint16_t kDacDataPort = 0x3C9;
constexpr uint16_t kGraphicsIndexPort = 0x3CE;
constexpr uint16_t kGraphicsDataPort = 0x3CF;

uint8_t ReadVideoByte(uint16_t segment, uint16_t offset);
void WriteVideoByte(uint16_t segment, uint16_t offset, uint8_t value);
// A 16-bit store: the low byte at the offset, the high byte at the next one (the
// offset wrapping within the segment).
void WriteVideoWord(uint16_t segment, uint16_t offset, uint16_t value);
// Each gives the number of bytes moved (count cut at the end of the segment).
uint32_t FillVideoBytes(uint16_t segment, uint16_t offset, uint8_t value, uint32_t count);
uint32_t WriteVideoBytes(uint16_t segment, uint16_t offset, const uint8_t* source, uint32_t count);
uint32_t ReadVideoBytes(uint16_t segment, uint16_t offset, uint8_t* target, uint32_t count);
// A column of one value in one call: `count` bytes `stride` apart from the offset,
// each stored as WriteVideoByte would store it; only those within the segment.
// Gives how many were stored.
uint32_t FillVideoColumn(uint16_t segment, uint16_t offset, uint8_t value, uint32_t count,
                         uint32_t stride);
// Rows of an image in one call: row r of `width` bytes from source + r * sourceStride
// moved to offset + r * rowStride, each as WriteVideoBytes would move it. Only the
// rows that end within the segment are moved; gives how many rows that is.
uint32_t WriteVideoRows(uint16_t segment, uint16_t offset, const uint8_t* source,
                        uint32_t sourceStride, uint32_t width, uint32_t rows, uint32_t rowStride);
// The stores of a row of glyph bits in one move: of the `count` bytes from the
// offset, those whose bit is set in `bits` get `value` (bit 7 of bits[0] stands for
// the byte at the offset, bit 6 for the next, and so on); the others keep theirs.
// Gives the number of bytes covered (count cut at the end of the segment).
uint32_t StoreVideoBits(uint16_t segment, uint16_t offset, const uint8_t* bits, uint32_t count,
                        uint8_t value);
// The bytes of a glyph row or a fill row of the planar mode in one call: for each
// of the `count` bytes from the offset, the graphics controller's bit mask register
// set to masks[i] (as OUT 3CEh with index 8 and the mask), the byte read, then
// `value` written. Gives the number of bytes done (count cut at the end of the
// segment).
uint32_t WriteVideoBytesUnderMasks(uint16_t segment, uint16_t offset, const uint8_t* masks,
                                   uint32_t count, uint8_t value);
// Byte by byte from `from` upwards to `to` upwards in the same segment (in mode 12h
// each read loads the latches that the following write may store).
uint32_t MoveVideoBytes(uint16_t segment, uint16_t from, uint16_t to, uint32_t count);

// OUT DX, AL; OUT DX, AX (the low byte to the port, the high byte to the next one);
// IN AL, DX. Ports the adapter does not decode read FFh.
void OutPort(uint16_t port, uint8_t value);
void OutPortWord(uint16_t port, uint16_t value);
uint8_t InPort(uint16_t port);

// The colour stored at pixel (x, y) of the current mode's memory, before the palette
// registers, and storing one directly (no registers involved): for the display,
// screenshots, tests and probes. Points outside the memory read 0 and store nothing.
uint8_t PixelAt(int x, int y);
void StorePixel(int x, int y, uint8_t color);

}  // namespace hullcat::platform
