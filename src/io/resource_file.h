// Resource files: numbered byte strings in one file, read as a stream after Select.
//
// Layout (little-endian): signature (2 bytes, not examined), directory offset
// (32-bit), entry count n (16-bit); at the directory offset n entries of 10 bytes:
// resource number (16-bit), data offset (32-bit), data size (32-bit). The first
// entry with a number wins. Files form a chain; a number missing from one file is
// looked for in the next.
#pragma once

#include <cstdint>
#include <memory>

#include "io/stream.h"

namespace hullcat {

constexpr int kResourceHeaderSize = 8;
constexpr int kResourceEntrySize = 10;
// The directory is read with one 16-bit byte count.
constexpr uint16_t kMaxResourceEntries = 6553;

// Why a resource file or a resource could not be had.
enum class ResourceFailure : uint8_t {
  kNone,
  kMissing,  // no such resource, or one too large to load; no usable directory
  kNoMemory,
  kReadError,  // the host failed a read of the file it lies in
};

class ResourceFile : public Stream {
 public:
  // Takes an open stream positioned at the file's start. Gives nullptr (and
  // destroys the stream) when the directory holds too many entries, does not fit
  // in memory or could not be read (the header included); `why`, when given, tells
  // which.
  static ResourceFile* Open(Stream* file, ResourceFailure* why = nullptr);
  ~ResourceFile() override;

  uint16_t Read(void* buffer, uint16_t count) override;
  void Seek(int32_t position) override;
  int32_t GetPos() override;
  int32_t GetSize() override;
  // Write and Truncate are not provided (abstract).

  // Makes the resource `id` the stream's contents, with a clear status (also on the
  // file it lies in); true when found in the chain.
  virtual bool Select(uint16_t id);

  // Puts `other` at the end of this chain.
  void Append(ResourceFile* other);

  ResourceFile* next = nullptr;
  Stream* file = nullptr;
  Stream* current = nullptr;
  int32_t base = 0;
  int32_t size = 0;
  uint16_t count = 0;
  uint8_t* directory = nullptr;

 private:
  ResourceFile() = default;
};

}  // namespace hullcat
