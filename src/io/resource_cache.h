// The resource cache: memory blocks described by handles. A block whose lock count
// is 0 may be discarded, least recently used first, when an allocation would not
// fit; it is loaded again from the resource files the next time it is asked for.
#pragma once

#include <cstddef>
#include <cstdint>

#include "io/resource_file.h"
#include "io/stream.h"

namespace hullcat {

enum HandleKind : uint8_t {
  kHandleFree = 0,
  kHandleRawResource = 6,
  kHandleUnpackedResource = 7,
};

struct MemHandle {
  uint8_t kind;
  uint8_t lockCount;
  uint8_t* data;
  int32_t key;  // resource number, -1 for none
  uint16_t size;
  uint16_t stamp;  // use clock at the last use
};

constexpr int kHandlesPerBlock = 1000;
// Resources above this size are not loaded.
constexpr int32_t kMaxResourceSize = 65000;

MemHandle* NewHandle(uint8_t kind, uint16_t size);
// Adds a lock; gives the data (nullptr for no handle).
uint8_t* LockHandle(MemHandle* handle);
void UnlockHandle(MemHandle* handle);
// Discards the unlocked block used longest ago; false when there is none.
bool DiscardOldestBlock();
// The resource's bytes as stored, locked once; nullptr when missing or too large.
MemHandle* LoadRawResource(uint16_t id);
// The resource unpacked from the packed format, locked once.
MemHandle* LoadResource(uint16_t id);
// Why the last LoadRawResource or LoadResource gave no handle (kNone after one that
// gave a handle). A resource whose read failed is not kept: it is read again the
// next time.
ResourceFailure LastResourceFailure();
// Releases every block and handle; the cache is empty afterwards.
void ReleaseHandles();

uint32_t ResidentBytes();
uint32_t LockedBytes();
inline uint32_t SwappedBytes() {
  return 0;
}
inline uint32_t SwapFreeBytes() {
  return 0;
}
inline uint32_t SwapHoleBytes() {
  return 0;
}

// Unpacks the packed resource format (16-bit unpacked size, 2 bytes not read, then
// chunks of 16-bit output count, escape byte and codes; a count of 0 ends them) into
// `out`, which holds `outSize` bytes. Never reads past `packedSize` bytes nor writes
// past `outSize`: output beyond it is dropped, and output missing at an early end
// stays as it was. Returns the number of bytes produced within `out`.
size_t UnpackResource(const uint8_t* packed, size_t packedSize, uint8_t* out, size_t outSize);

// A stream over a locked block; it takes over that lock and gives it back when
// destroyed. Truncate is not provided.
class MemoryBlockStream : public Stream {
 public:
  explicit MemoryBlockStream(MemHandle* handle);
  ~MemoryBlockStream() override;

  uint16_t Read(void* buffer, uint16_t count) override;
  uint16_t Write(const void* buffer, uint16_t count) override;
  void Seek(int32_t position) override;
  int32_t GetPos() override;
  int32_t GetSize() override;

  MemHandle* handle;
  uint16_t position = 0;
};

}  // namespace hullcat
