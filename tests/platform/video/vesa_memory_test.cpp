#include "platform/video/vesa_memory.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace hullcat::platform
