#include "io/resource_file.h"

#include <cstdint>

#include "io/memory.h"
#include "util/bytes.h"

namespace hullcat {

ResourceFile* ResourceFile::Open(Stream* file, ResourceFailure* why) {
  auto fail = [&](ResourceFailure failure) -> ResourceFile* {
    if (why != nullptr) *why = failure;
    delete file;
    return nullptr;
  };
  if (why != nullptr) *why = ResourceFailure::kNone;
  uint8_t header[kResourceHeaderSize];
  ReadExact(*file, header, sizeof header);
  // A short file gives a header of zeros, an empty directory; a read the host
  // failed gives no directory at all.
  if (HostFailed(*file)) return fail(ResourceFailure::kReadError);
  uint32_t directoryOffset = ReadU32(header + 2);
  uint16_t entries = ReadU16(header + 6);
  uint32_t directoryBytes = static_cast<uint32_t>(entries) * kResourceEntrySize;
  uint8_t* directory = nullptr;
  if (entries > kMaxResourceEntries) return fail(ResourceFailure::kMissing);
  if (LargestFreeBlock() < directoryBytes ||
      (directory = static_cast<uint8_t*>(AllocZeroed(directoryBytes))) == nullptr) {
    return fail(ResourceFailure::kNoMemory);
  }
  file->Seek(static_cast<int32_t>(directoryOffset));
  ReadExact(*file, directory, static_cast<uint16_t>(directoryBytes));
  if (HostFailed(*file)) {
    FreeBlock(directory);
    return fail(ResourceFailure::kReadError);
  }
  auto* resources = new ResourceFile();
  resources->file = file;
  resources->current = file;
  resources->count = entries;
  resources->directory = directory;
  return resources;
}

ResourceFile::~ResourceFile() {
  delete next;
  FreeBlock(directory);
  delete file;
}

uint16_t ResourceFile::Read(void* buffer, uint16_t count) {
  const uint16_t got = current->Read(buffer, count);
  // A failure of the file the resource lies in is the resource's too, so that
  // readers see the host's error and not only the short read that follows it.
  if (status == kStreamOk && current->status != kStreamOk) {
    Error(current->status, current->errorInfo);
  }
  return got;
}

namespace {

// Offsets come from the file; a damaged directory must not overflow the arithmetic.
int32_t Clamp32(int64_t value) {
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}

}  // namespace

void ResourceFile::Seek(int32_t position) {
  current->Seek(Clamp32(static_cast<int64_t>(position) + base));
}

int32_t ResourceFile::GetPos() {
  return Clamp32(static_cast<int64_t>(current->GetPos()) - base);
}

int32_t ResourceFile::GetSize() {
  return size;
}

bool ResourceFile::Select(uint16_t id) {
  // Each resource starts with a clear status, so that a short read or a bad offset
  // of one damaged resource affects only that resource, wherever in the chain.
  status = kStreamOk;
  errorInfo = 0;
  bool found = false;
  if (count == 0) {
    base = 0;
    size = 0;
  } else {
    for (uint16_t i = 0; i < count; ++i) {
      const uint8_t* entry = directory + i * kResourceEntrySize;
      if (ReadU16(entry) == id) {
        base = ReadI32(entry + 2);
        size = ReadI32(entry + 6);
        found = true;
        break;
      }
    }
  }
  if (found) {
    current = file;
    file->status = kStreamOk;
    file->errorInfo = 0;
  } else if (next != nullptr && next->Select(id)) {
    current = next;
    base = 0;
    size = next->GetSize();
    found = true;
  }
  if (found) Seek(0);
  return found;
}

void ResourceFile::Append(ResourceFile* other) {
  ResourceFile* last = this;
  while (last->next != nullptr)
    last = last->next;
  last->next = other;
}

}  // namespace hullcat
