#include "platform/video/vesa_memory.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace hullcat::platform {
namespace {

constexpr uint16_t kA000 = 0xA000;
constexpr uint8_t kReadWrite = kVesaWindowExists | kVesaWindowReadable | kVesaWindowWritable;

TEST(VesaMemory, AWindowReachesItsPositionInGranularityUnits) {
  VesaWindowLayout layout;
  layout.granularityBytes = 4096;
  VesaMemory memory(4 * 65536, layout);
  memory.SetWindowPosition(0, 16);  // bank 1
  memory.Write(kA000, 5, 0x42);
  EXPECT_EQ(memory.Linear()[65536 + 5], 0x42);
  memory.SetWindowPosition(0, 15);
  EXPECT_EQ(memory.Read(kA000, 4096 + 5), 0x42);
  // A string move stops at the end of the window.
  memory.SetWindowPosition(0, 0);
  std::vector<uint8_t> bytes(10, 7);
  EXPECT_EQ(memory.WriteBytes(kA000, 65530, bytes.data(), 10), 6u);
  EXPECT_EQ(memory.Linear()[65535], 7);
  EXPECT_EQ(memory.Linear()[65536], 0);
  EXPECT_EQ(memory.Fill(kA000, 65535, 9, 100), 1u);
  EXPECT_EQ(memory.Linear()[65535], 9);
  // A word at the last offset wraps within the window, as a real-mode store does.
  memory.WriteWord(kA000, 65535, 0x0201);
  EXPECT_EQ(memory.Linear()[65535], 1);
  EXPECT_EQ(memory.Linear()[0], 2);
}

TEST(VesaMemory, NothingAnswersPastTheMemoryOrAtAnotherSegment) {
  VesaWindowLayout layout;
  layout.granularityBytes = 0;  // counts as 64 KB
  VesaMemory memory(65536 + 100, layout);
  memory.SetWindowPosition(0, 1);
  memory.Write(kA000, 99, 1);
  memory.Write(kA000, 100, 2);
  EXPECT_EQ(memory.Read(kA000, 99), 1);
  EXPECT_EQ(memory.Read(kA000, 100), 0xFF);
  EXPECT_EQ(memory.Fill(kA000, 0, 3, 65536), 65536u);
  EXPECT_EQ(memory.Linear()[65536 + 99], 3);
  uint8_t read[4] = {};
  memory.ReadBytes(kA000, 98, read, 4);
  EXPECT_EQ(read[1], 3);
  EXPECT_EQ(read[2], 0xFF);
  memory.SetWindowPosition(0, 0xFFFF);  // far past the end
  memory.Write(kA000, 0xFFFF, 4);
  EXPECT_EQ(memory.Read(kA000, 0xFFFF), 0xFF);
  memory.SetWindowPosition(0, 0);
  memory.Write(0xB000, 0, 5);
  EXPECT_EQ(memory.Linear()[0], 0);
  EXPECT_EQ(memory.Read(0xB000, 0), 0xFF);
}

TEST(VesaMemory, SplitWindowsReadThroughOneAndWriteThroughTheOther) {
  VesaWindowLayout layout;
  layout.attributes[0] = kVesaWindowExists | kVesaWindowReadable;
  layout.attributes[1] = kVesaWindowExists | kVesaWindowWritable;
  layout.segment[1] = kA000;
  VesaMemory memory(3 * 65536, layout);
  memory.SetWindowPosition(0, 2);
  memory.SetWindowPosition(1, 1);
  memory.Write(kA000, 0, 0x11);
  EXPECT_EQ(memory.Linear()[65536], 0x11);
  EXPECT_EQ(memory.Read(kA000, 0), 0x00);  // window A looks at bank 2
  memory.SetWindowPosition(0, 1);
  EXPECT_EQ(memory.Read(kA000, 0), 0x11);
  EXPECT_EQ(memory.WindowPosition(1), 1);
  // Both complete: window A serves both.
  layout.attributes[0] = layout.attributes[1] = kReadWrite;
  VesaMemory both(2 * 65536, layout);
  both.SetWindowPosition(1, 1);
  both.Write(kA000, 0, 0x22);
  EXPECT_EQ(both.Linear()[0], 0x22);
}

// The moves of many bytes at once against the same stores made one byte at a time
// on a memory of the same layout: within the window, across its end, past the end
// of the memory, and through a window that only writes.
struct MoveCase {
  const char* what;
  uint8_t attributesA, attributesB;
  uint16_t segment;  // where the moves go
  uint32_t size;
  uint16_t position;
  uint16_t offset;
  uint32_t count;
};

const MoveCase kMoveCases[] = {
    {"inside the window", kReadWrite, 0, kA000, 2 * 65536, 0, 1000, 333},
    {"to the window's last byte", kReadWrite, 0, kA000, 2 * 65536, 0, 65536 - 40, 40},
    {"across the window's end", kReadWrite, 0, kA000, 2 * 65536, 0, 65536 - 21, 64},
    {"across the end of the memory", kReadWrite, 0, kA000, 65536 + 50, 1, 13, 90},
    {"wholly past the memory", kReadWrite, 0, kA000, 65536, 1, 0, 64},
    {"through a window that only writes", kVesaWindowExists | kVesaWindowReadable,
     kVesaWindowExists | kVesaWindowWritable, kA000, 2 * 65536, 1, 7, 129},
    {"at a segment no window serves", kReadWrite, 0, 0xB000, 65536, 0, 0, 32},
};

VesaWindowLayout LayoutOf(const MoveCase& c) {
  VesaWindowLayout layout;
  layout.attributes[0] = c.attributesA;
  layout.attributes[1] = c.attributesB;
  layout.segment[1] = kA000;
  return layout;
}

// The first byte of linear memory where the two differ, as text; empty when equal.
std::string FirstDifference(const VesaMemory& got, const VesaMemory& want) {
  for (uint32_t i = 0; i < want.Size(); ++i) {
    if (got.Linear()[i] != want.Linear()[i]) {
      return "byte " + std::to_string(i) + " is " + std::to_string(got.Linear()[i]) + ", not " +
             std::to_string(want.Linear()[i]);
    }
  }
  return "";
}

TEST(VesaMemory, StoringBitsEqualsStoringTheirBytesOneByOne) {
  std::mt19937 rng(29);
  for (const MoveCase& c : kMoveCases) {
    VesaMemory fast(c.size, LayoutOf(c)), plain(c.size, LayoutOf(c));
    for (VesaMemory* m : {&fast, &plain}) {
      for (uint32_t i = 0; i < c.size; ++i)
        m->MutableLinear()[i] = static_cast<uint8_t>(i * 7);
      m->SetWindowPosition(0, c.position);
      m->SetWindowPosition(1, c.position);
    }
    std::vector<uint8_t> bits((c.count + 7) / 8);
    for (uint8_t& b : bits)
      b = static_cast<uint8_t>(rng());
    bits[0] |= 0x80;  // the first byte is stored and the last, whatever the seed
    bits.back() |= static_cast<uint8_t>(0x80 >> ((c.count - 1) % 8));
    const uint32_t reached = std::min<uint32_t>(c.count, 65536 - c.offset);
    EXPECT_EQ(fast.StoreBits(c.segment, c.offset, bits.data(), c.count, 0xC3), reached) << c.what;
    for (uint32_t i = 0; i < reached; ++i) {
      if (bits[i / 8] & (0x80 >> (i % 8)))
        plain.Write(c.segment, static_cast<uint16_t>(c.offset + i), 0xC3);
    }
    EXPECT_EQ(FirstDifference(fast, plain), "") << c.what;
  }
}

TEST(VesaMemory, WritingRowsEqualsWritingEachRow) {
  for (const MoveCase& c : kMoveCases) {
    VesaMemory fast(c.size, LayoutOf(c)), plain(c.size, LayoutOf(c));
    for (VesaMemory* m : {&fast, &plain}) {
      m->SetWindowPosition(0, c.position);
      m->SetWindowPosition(1, c.position);
    }
    // Three rows 640 bytes apart that all end within the window.
    const uint32_t width = std::min<uint32_t>(c.count, 65536 - 1280 - (c.offset % 60000));
    const auto offset = static_cast<uint16_t>(c.offset % 60000);
    std::vector<uint8_t> source(3 * 100 + width);
    for (size_t i = 0; i < source.size(); ++i)
      source[i] = static_cast<uint8_t>(i + 1);
    fast.WriteRows(c.segment, offset, source.data(), 100, width, 3, 640);
    for (uint32_t r = 0; r < 3; ++r)
      plain.WriteBytes(c.segment, static_cast<uint16_t>(offset + 640 * r), source.data() + 100 * r,
                       width);
    EXPECT_EQ(FirstDifference(fast, plain), "") << c.what;
  }
}

TEST(VesaMemory, FillingAColumnEqualsStoringEachByte) {
  for (const MoveCase& c : kMoveCases) {
    VesaMemory fast(c.size, LayoutOf(c)), plain(c.size, LayoutOf(c));
    for (VesaMemory* m : {&fast, &plain}) {
      m->SetWindowPosition(0, c.position);
      m->SetWindowPosition(1, c.position);
    }
    // As far down the window as the column goes, 640 bytes apart.
    const uint32_t count = std::min<uint32_t>(c.count, (65535u - c.offset) / 640 + 1);
    fast.FillColumn(c.segment, c.offset, 0x5A, count, 640);
    for (uint32_t i = 0; i < count; ++i)
      plain.Write(c.segment, static_cast<uint16_t>(c.offset + 640 * i), 0x5A);
    EXPECT_EQ(FirstDifference(fast, plain), "") << c.what;
  }
}

}  // namespace
}  // namespace hullcat::platform
