/*
 * Hands out zeroed blocks from the C heap and counts their sizes against a limit the program sets
 * itself. AllocZeroed first makes room through RelieveMemory, which empties the cache before
 * asking the installed hook, and then TakeBlock allocates and counts the block. FreeBlock takes
 * the size from the header in front of the block, so it accepts only blocks handed out here.
 */
#include "io/memory.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "io/resource_cache.h"
#include "platform/host/fault_injection.h"
#include "platform/host/runtime.h"

namespace hullcat {

namespace {

// Every block starts with this header, so that it can be given back without its size.
struct alignas(16) BlockHeader {
  uint32_t size;
  uint32_t magic;
};
constexpr uint32_t kBlockMagic = 0x48434D42;  // "BMCH"

uint32_t heapLimit = kDefaultHeapLimit;
uint32_t heapInUse = 0;
MemoryRelief memoryRelief = nullptr;

// Every block of the heap is taken here, so this is the allocation that an injected
// failure (HULLCAT_FAIL=alloc:N) refuses, as the host refuses a calloc.
void* TakeBlock(uint32_t size) {
  if (LargestFreeBlock() < size) return nullptr;
  if (platform::InjectedFault(platform::FaultKind::kAlloc)) {
    platform::ReportInjectedFault(platform::FaultKind::kAlloc, std::to_string(size) + " bytes");
    return nullptr;
  }
  void* raw = std::calloc(1, sizeof(BlockHeader) + size);
  if (raw == nullptr) return nullptr;
  auto* header = static_cast<BlockHeader*>(raw);
  header->size = size;
  header->magic = kBlockMagic;
  // Only the payload is counted, not the header, so a limit of 100 admits one block of exactly 100
  // bytes.
  heapInUse += size;
  return header + 1;
}

}  // namespace

void SetHeapLimit(uint32_t bytes) {
  heapLimit = bytes;
}
uint32_t HeapLimit() {
  return heapLimit;
}
uint32_t HeapBytesInUse() {
  return heapInUse;
}
uint32_t LargestFreeBlock() {
  // The limit can be set beneath what is in use; the 0 keeps the unsigned subtraction from
  // wrapping.
  return heapInUse >= heapLimit ? 0 : heapLimit - heapInUse;
}

void* AllocZeroed(uint32_t size) {
  while (LargestFreeBlock() < size) {
    if (!RelieveMemory()) return nullptr;
  }
  return TakeBlock(size);
}

void SetMemoryRelief(MemoryRelief relief) {
  memoryRelief = relief;
}

bool RelieveMemory() {
  if (DiscardOldestBlock()) return true;
  return memoryRelief != nullptr && memoryRelief();
}

bool RoomAbove(uint32_t size) {
  // Equality is not enough here, unlike in AllocZeroed: 100 free bytes do not satisfy a size of
  // 100.
  while (LargestFreeBlock() <= size) {
    if (!RelieveMemory()) return false;
  }
  return true;
}

void* ResizeBlock(uint32_t newSize, void* block, uint32_t oldSize) {
  // Old and new block exist together during the copy, so growing 100 bytes to 150 needs 150 free,
  // not 50.
  void* fresh = AllocZeroed(newSize);
  if (fresh == nullptr) return nullptr;
  if (block != nullptr) {
    std::memcpy(fresh, block, newSize < oldSize ? newSize : oldSize);
    FreeBlock(block);
  }
  return fresh;
}

void FreeBlock(void* block) {
  if (block == nullptr) return;
  auto* header = static_cast<BlockHeader*>(block) - 1;
  if (header->magic != kBlockMagic) std::abort();
  header->magic = 0;
  heapInUse -= header->size;
  std::free(header);
}

void* HeapAlloc(uint32_t size) {
  void* block = AllocZeroed(size);
  if (block == nullptr) {
    platform::RunError(platform::kErrorHeapOverflow,
                       platform::CodeAddress(__builtin_return_address(0)));
  }
  return block;
}

}  // namespace hullcat
