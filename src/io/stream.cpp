/*
 * Carries byte transfers and positioning from a stream object to a DOS file handle, with the
 * result of each host call turned into the stream's status. The base class ends the program in
 * every operation but Error, so a derived stream must override what its callers use. In a file
 * stream each operation checks the status first and reaches the host only while it is clear, so
 * one failure stops all later work on the handle. ReadExact sits on top and turns a short read
 * into an error.
 */
#include "io/stream.h"

#include <cstring>
#include <string>

#include "platform/host/console.h"
#include "platform/host/dos_files.h"
#include "platform/host/runtime.h"

namespace hullcat {

void AbstractMethod() {
  platform::ConsoleWriteLine("Objects: Call to abstract method.");
  platform::Halt(255);
}

uint16_t Stream::Read(void*, uint16_t) {
  AbstractMethod();
}
uint16_t Stream::Write(const void*, uint16_t) {
  AbstractMethod();
}
void Stream::Error(int16_t code, int16_t info) {
  status = code;
  errorInfo = info;
}
void Stream::Seek(int32_t) {
  AbstractMethod();
}
void Stream::Truncate() {
  AbstractMethod();
}
int32_t Stream::GetPos() {
  AbstractMethod();
}
int32_t Stream::GetSize() {
  AbstractMethod();
}

FileStream::FileStream(std::string_view name, uint16_t mode) {
  int16_t result = platform::DosOpen(name, mode, &handle);
  if (result != platform::kDosOk) {
    // The destructor closes any handle other than -1, so a failed open must leave this value
    // behind.
    handle = -1;
    Error(kStreamOpenError, result);
  }
}

FileStream::~FileStream() {
  if (handle != -1) platform::DosClose(handle);
}

uint16_t FileStream::Read(void* buffer, uint16_t count) {
  if (status != kStreamOk) return 0;
  uint16_t got = 0;
  int16_t result = platform::DosRead(handle, buffer, count, &got);
  if (result != platform::kDosOk) {
    Error(kStreamReadError, result);
    return 0;
  }
  // A short count is no error here: with 4 bytes left, a request for 10 returns 4 and the status
  // stays clear.
  return got;
}

uint16_t FileStream::Write(const void* buffer, uint16_t count) {
  if (status != kStreamOk) return 0;
  uint16_t done = 0;
  int16_t result = platform::DosWrite(handle, buffer, count, &done);
  if (result != platform::kDosOk) {
    Error(kStreamWriteError, result);
    return 0;
  }
  return done;
}

void FileStream::Seek(int32_t position) {
  if (status != kStreamOk) return;
  if (position < 0) position = 0;
  int32_t at = 0;
  int16_t result = platform::DosSeek(handle, position, platform::SeekOrigin::kStart, &at);
  if (result != platform::kDosOk) Error(kStreamSeekError, result);
}

void FileStream::Truncate() {
  if (status != kStreamOk) return;
  uint16_t done = 0;
  // In DOS a write of zero bytes cuts the file at the current position, so callers seek to the
  // wanted end first.
  int16_t result = platform::DosWrite(handle, nullptr, 0, &done);
  if (result != platform::kDosOk) Error(kStreamPositionError, result);
}

int32_t FileStream::GetPos() {
  if (status != kStreamOk) return -1;
  int32_t at = -1;
  int16_t result = platform::DosSeek(handle, 0, platform::SeekOrigin::kCurrent, &at);
  if (result != platform::kDosOk) {
    Error(kStreamPositionError, result);
    return -1;
  }
  return at;
}

int32_t FileStream::GetSize() {
  if (status != kStreamOk) return -1;
  int32_t here = -1;
  int32_t size = -1;
  int32_t back = -1;
  // The size is found by seeking to the end, so the position is saved first and restored
  // afterwards; a failure in any of the three seeks gives -1 and sets the status.
  int16_t result = platform::DosSeek(handle, 0, platform::SeekOrigin::kCurrent, &here);
  if (result == platform::kDosOk) {
    result = platform::DosSeek(handle, 0, platform::SeekOrigin::kEnd, &size);
  }
  if (result == platform::kDosOk) {
    result = platform::DosSeek(handle, here, platform::SeekOrigin::kStart, &back);
  }
  if (result != platform::kDosOk) {
    Error(kStreamPositionError, result);
    return -1;
  }
  return size;
}

void ReadExact(Stream& stream, void* buffer, uint16_t count) {
  uint16_t got = stream.Read(buffer, count);
  if (got < count) {
    std::memset(buffer, 0, count);
    // An earlier failure keeps its own code and DOS error; only a plain short read gets info 0.
    if (stream.status == kStreamOk) stream.Error(kStreamReadError, 0);
  }
}

}  // namespace hullcat
