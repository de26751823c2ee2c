// Byte streams with a sticky error status: the first failure is recorded and every
// later operation on that stream does nothing, until the stream is destroyed.
#pragma once

#include <cstdint>
#include <string_view>

namespace hullcat {

// Root of the program's object types; destroying through a base pointer releases
// the whole object.
class BaseObject {
 public:
  BaseObject() = default;
  BaseObject(const BaseObject&) = delete;
  BaseObject& operator=(const BaseObject&) = delete;
  virtual ~BaseObject() = default;
};

// Status codes a stream records.
enum StreamStatus : int16_t {
  kStreamOk = 0,
  kStreamSeekError = 3,
  kStreamReadError = 4,
  kStreamWriteError = 5,
  kStreamOpenError = 6,
  kStreamPositionError = 7,
};

// Writes "Objects: Call to abstract method." and ends the program with exit code 255.
[[noreturn]] void AbstractMethod();

class Stream : public BaseObject {
 public:
  int16_t status = kStreamOk;
  // The DOS error code of the failure, or 0.
  int16_t errorInfo = 0;

  // Both return the number of bytes transferred.
  virtual uint16_t Read(void* buffer, uint16_t count);
  virtual uint16_t Write(const void* buffer, uint16_t count);
  virtual void Error(int16_t code, int16_t info);
  virtual void Seek(int32_t position);
  virtual void Truncate();
  virtual int32_t GetPos();
  virtual int32_t GetSize();
};

// A stream over a DOS file handle.
class FileStream : public Stream {
 public:
  // Opens the file by its whole name (a name too long for the host is a file that
  // does not exist). On failure status 6 is recorded with the DOS error code and
  // `handle` is -1.
  FileStream(std::string_view name, uint16_t mode);
  ~FileStream() override;

  uint16_t Read(void* buffer, uint16_t count) override;
  uint16_t Write(const void* buffer, uint16_t count) override;
  void Seek(int32_t position) override;
  void Truncate() override;
  int32_t GetPos() override;
  int32_t GetSize() override;

  int16_t handle = -1;
};

// True when the host failed an operation of the stream (a read, a seek, its size):
// the DOS error code is kept as its info. A short read, which ReadExact records with
// info 0, is no such failure.
inline bool HostFailed(const Stream& stream) {
  return stream.status != kStreamOk && stream.errorInfo != 0;
}

// Reads exactly `count` bytes. On a short read the whole buffer is zero-filled and,
// if the stream had no error yet, status 4 with info 0 is recorded.
void ReadExact(Stream& stream, void* buffer, uint16_t count);

}  // namespace hullcat
