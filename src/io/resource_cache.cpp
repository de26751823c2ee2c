/*
 * Keeps resources in heap blocks, raw and unpacked copies under separate handles, and gives up the
 * stalest unlocked ones when memory runs short. LoadResource looks for an unpacked copy, else
 * takes the raw one through LoadRawResource, from the cache or the resource file chain, and
 * expands it with UnpackResource. Both loaders hand over one lock, which the caller gives back
 * through UnlockHandle or a MemoryBlockStream. A handle pointer kept without a lock may come to
 * describe another resource, since discarding frees its slot for reuse.
 */
#include "io/resource_cache.h"

#include <algorithm>
#include <cstring>

#include "io/io_state.h"
#include "io/memory.h"
#include "io/resource_file.h"
#include "util/bytes.h"

namespace hullcat {

namespace {

// The table itself lives in the same heap. Its blocks stay where they are until ReleaseHandles, so
// pointers to slots remain usable as the table grows.
struct HandleBlock {
  HandleBlock* next;
  MemHandle slots[kHandlesPerBlock];
};

HandleBlock* handleBlocks = nullptr;
uint16_t useClock = 0;
ResourceFailure lastFailure = ResourceFailure::kNone;

constexpr size_t kPackedHeaderSize = 4;

template <typename Visit>
void ForEachHandle(Visit visit) {
  for (HandleBlock* block = handleBlocks; block != nullptr; block = block->next) {
    for (MemHandle& handle : block->slots) {
      if (!visit(handle)) return;
    }
  }
}

MemHandle* FindResource(uint8_t kind, uint16_t id) {
  MemHandle* found = nullptr;
  ForEachHandle([&](MemHandle& handle) {
    if (handle.kind == kind && handle.key == id) {
      found = &handle;
      return false;
    }
    return true;
  });
  return found;
}

MemHandle* FreeSlot() {
  MemHandle* found = nullptr;
  ForEachHandle([&](MemHandle& handle) {
    if (handle.kind == kHandleFree) {
      found = &handle;
      return false;
    }
    return true;
  });
  return found;
}

}  // namespace

MemHandle* NewHandle(uint8_t kind, uint16_t size) {
  // The data comes first: making room for it may discard a block and so empty a slot for FreeSlot
  // to find.
  auto* data = static_cast<uint8_t*>(AllocZeroed(size));
  if (data == nullptr) return nullptr;
  MemHandle* slot = FreeSlot();
  if (slot == nullptr) {
    auto* block = static_cast<HandleBlock*>(AllocZeroed(sizeof(HandleBlock)));
    if (block == nullptr) {
      FreeBlock(data);
      return nullptr;
    }
    block->next = handleBlocks;
    handleBlocks = block;
    // The fresh block is all zeros, which marks its other slots as kHandleFree.
    slot = &block->slots[0];
  }
  slot->kind = kind;
  // Locked from the start, so that the next allocation cannot discard it.
  slot->lockCount = 1;
  slot->data = data;
  // No 16-bit id equals -1, so FindResource passes over the block until its loader sets the key.
  slot->key = -1;
  slot->size = size;
  slot->stamp = useClock;
  ++useClock;
  return slot;
}

uint8_t* LockHandle(MemHandle* handle) {
  if (handle == nullptr) return nullptr;
  ++handle->lockCount;
  if (handle->stamp != useClock) {
    ++useClock;
    handle->stamp = useClock;
  }
  return handle->data;
}

void UnlockHandle(MemHandle* handle) {
  if (handle != nullptr && handle->lockCount > 0) --handle->lockCount;
}

bool DiscardOldestBlock() {
  MemHandle* oldest = nullptr;
  uint16_t oldestAge = 0;
  ForEachHandle([&](MemHandle& handle) {
    if (handle.kind != kHandleFree && handle.lockCount == 0) {
      // The 16-bit subtraction survives a wrap of the clock: with useClock 5 and stamp 65530 the
      // age is 11.
      auto age = static_cast<uint16_t>(useClock - handle.stamp);
      if (oldest == nullptr || age > oldestAge) {
        oldest = &handle;
        oldestAge = age;
      }
    }
    return true;
  });
  if (oldest == nullptr) return false;
  FreeBlock(oldest->data);
  *oldest = MemHandle{};
  return true;
}

MemHandle* LoadRawResource(uint16_t id) {
  lastFailure = ResourceFailure::kNone;
  if (MemHandle* cached = FindResource(kHandleRawResource, id)) {
    LockHandle(cached);
    return cached;
  }
  // The reason is set ahead of the steps that can fail, so an early return leaves the right one; a
  // resource over the size limit also counts as missing.
  lastFailure = ResourceFailure::kMissing;
  if (io.theResources == nullptr || !io.theResources->Select(id)) return nullptr;
  int32_t size = io.theResources->GetSize();
  if (size < 0 || size > kMaxResourceSize) return nullptr;
  lastFailure = ResourceFailure::kNoMemory;
  MemHandle* handle = NewHandle(kHandleRawResource, static_cast<uint16_t>(size));
  if (handle == nullptr) return nullptr;
  // The allocation may have discarded blocks but never moves the selection.
  ReadExact(*io.theResources, handle->data, handle->size);
  // What a failed read left in the block is not the resource: it is not kept.
  if (HostFailed(*io.theResources)) {
    lastFailure = ResourceFailure::kReadError;
    FreeBlock(handle->data);
    *handle = MemHandle{};
    return nullptr;
  }
  // Set only once the read has passed the host check, so a failed block is never found under its
  // id.
  handle->key = id;
  lastFailure = ResourceFailure::kNone;
  return handle;
}

ResourceFailure LastResourceFailure() {
  return lastFailure;
}

MemHandle* LoadResource(uint16_t id) {
  if (MemHandle* cached = FindResource(kHandleUnpackedResource, id)) {
    lastFailure = ResourceFailure::kNone;
    LockHandle(cached);
    return cached;
  }
  MemHandle* raw = LoadRawResource(id);
  if (raw == nullptr) return nullptr;
  uint16_t unpackedSize = raw->size >= 2 ? ReadU16(raw->data) : 0;
  // The raw copy must stay locked until it is unpacked, because this allocation may discard
  // unlocked blocks.
  MemHandle* unpacked = NewHandle(kHandleUnpackedResource, unpackedSize);
  if (unpacked != nullptr) {
    unpacked->key = id;
    UnpackResource(raw->data, raw->size, unpacked->data, unpacked->size);
  } else {
    lastFailure = ResourceFailure::kNoMemory;
  }
  UnlockHandle(raw);
  return unpacked;
}

void ReleaseHandles() {
  while (handleBlocks != nullptr) {
    HandleBlock* block = handleBlocks;
    for (MemHandle& handle : block->slots) {
      // Locks are ignored here, so handle pointers kept elsewhere dangle afterwards.
      if (handle.kind != kHandleFree) FreeBlock(handle.data);
    }
    handleBlocks = block->next;
    FreeBlock(block);
  }
  useClock = 0;
  lastFailure = ResourceFailure::kNone;
}

uint32_t ResidentBytes() {
  uint32_t sum = 0;
  ForEachHandle([&](MemHandle& handle) {
    if (handle.kind != kHandleFree) sum += handle.size;
    return true;
  });
  return sum;
}

uint32_t LockedBytes() {
  uint32_t sum = 0;
  ForEachHandle([&](MemHandle& handle) {
    if (handle.kind != kHandleFree && handle.lockCount > 0) sum += handle.size;
    return true;
  });
  return sum;
}

// Copies plain bytes and expands runs, chunk by chunk. After the 4-byte header, the bytes 6, 0,
// 255, 65, 66, 255, 4, 67 form a chunk of 6 with escape 255: 65 and 66 are copied, then 67 is
// stored four times.
size_t UnpackResource(const uint8_t* packed, size_t packedSize, uint8_t* out, size_t outSize) {
  size_t in = kPackedHeaderSize;
  size_t produced = 0;
  auto emit = [&](uint8_t value, size_t times) {
    size_t n = std::min(times, outSize - std::min(produced, outSize));
    // Nothing to write leaves `out` alone: it may be null when outSize is 0.
    if (n > 0) std::memset(out + std::min(produced, outSize), value, n);
    produced += times;
  };
  while (in + 3 <= packedSize) {
    size_t chunkCount = ReadU16(packed + in);
    if (chunkCount == 0) break;
    uint8_t escape = packed[in + 2];
    in += 3;
    size_t chunkProduced = 0;
    while (chunkProduced < chunkCount && in < packedSize) {
      // The plain bytes up to the next escape code (or the chunk's or the data's
      // end) are stored as they are, in one copy.
      const size_t reach = std::min(chunkCount - chunkProduced, packedSize - in);
      const auto* found = static_cast<const uint8_t*>(std::memchr(packed + in, escape, reach));
      const size_t plain = found != nullptr ? static_cast<size_t>(found - (packed + in)) : reach;
      if (plain > 0) {
        const size_t n = std::min(plain, outSize - std::min(produced, outSize));
        if (n > 0) std::memcpy(out + produced, packed + in, n);
        produced += plain;
        chunkProduced += plain;
        in += plain;
        continue;
      }
      ++in;  // the escape code: a count and the byte to repeat follow
      if (in + 2 > packedSize) {
        in = packedSize;
        break;
      }
      size_t repeat = packed[in];
      uint8_t value = packed[in + 1];
      in += 2;
      emit(value, repeat);
      // A run is not cut at the chunk's end: with 4 of 5 bytes done, a repeat of 3 gives 7 and
      // ends the chunk.
      chunkProduced += repeat;
    }
  }
  return std::min(produced, outSize);
}

MemoryBlockStream::MemoryBlockStream(MemHandle* lockedHandle) : handle(lockedHandle) {}

MemoryBlockStream::~MemoryBlockStream() {
  UnlockHandle(handle);
}

uint16_t MemoryBlockStream::Read(void* buffer, uint16_t count) {
  // Seek accepts a position past the end, where the subtraction would go negative; nothing is left
  // to read there.
  uint16_t left = position < handle->size ? static_cast<uint16_t>(handle->size - position) : 0;
  uint16_t n = std::min(count, left);
  if (n > 0) std::memcpy(buffer, handle->data + position, n);
  position = static_cast<uint16_t>(position + n);
  return n;
}

uint16_t MemoryBlockStream::Write(const void* buffer, uint16_t count) {
  uint16_t left = position < handle->size ? static_cast<uint16_t>(handle->size - position) : 0;
  uint16_t n = std::min(count, left);
  if (n > 0) std::memcpy(handle->data + position, buffer, n);
  position = static_cast<uint16_t>(position + n);
  return n;
}

void MemoryBlockStream::Seek(int32_t newPosition) {
  position = static_cast<uint16_t>(newPosition & 0xFFFF);
}

int32_t MemoryBlockStream::GetPos() {
  return position;
}

int32_t MemoryBlockStream::GetSize() {
  return handle->size;
}

}  // namespace hullcat
