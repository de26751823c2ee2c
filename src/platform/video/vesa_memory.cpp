#include "platform/video/vesa_memory.h"

#include <algorithm>
#include <cstring>

namespace hullcat::platform {

namespace {

constexpr uint8_t kNoMemory = 0xFF;

}  // namespace

VesaMemory::VesaMemory(uint32_t sizeBytes, const VesaWindowLayout& layout)
    : memory_(sizeBytes), layout_(layout) {
  if (layout_.granularityBytes == 0) layout_.granularityBytes = kWindowBytes;
}

void VesaMemory::SetWindowPosition(uint8_t window, uint16_t position) {
  if (window > 1) return;
  position_[window] = position;
  base_[window] = static_cast<uint64_t>(position) * layout_.granularityBytes;
}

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
  const uint64_t high = Address(w, static_cast<uint16_t>(offset + 1));
  if (low < memory_.size()) memory_[low] = static_cast<uint8_t>(value & 0xFF);
  if (high < memory_.size()) memory_[high] = static_cast<uint8_t>(value >> 8);
}

uint32_t VesaMemory::Fill(uint16_t segment, uint16_t offset, uint8_t value, uint32_t count) {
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
  std::memset(target + inMemory, kNoMemory, count - inMemory);
  return count;
}

}  // namespace hullcat::platform
