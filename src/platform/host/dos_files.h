// The program's file services (open, read, seek, attributes, delete, with DOS error
// codes), on the host file system.
//
// Names use "\" or "/" between components; every component is looked up without
// regard to case (an exact match wins, then the first case-insensitive match in byte
// order), so "HULLCAT.RES", "hullcat.res" and "C:\GAME\hullspec.dat" all reach
// their files. A drive prefix such as "C:" is kept as literal text. Failures are
// reported as DOS error codes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hullcat::platform {

enum DosError : int16_t {
  kDosOk = 0,
  kDosInvalidFunction = 1,
  kDosFileNotFound = 2,
  kDosPathNotFound = 3,
  kDosTooManyOpenFiles = 4,
  kDosAccessDenied = 5,
  kDosInvalidHandle = 6,
  kDosNotEnoughMemory = 8,
  kDosInvalidAccessCode = 12,
  kDosWriteProtected = 19,
  kDosSeekError = 25,
  kDosWriteFault = 29,
  kDosReadFault = 30,
  kDosGeneralFailure = 31,
  kDosSharingViolation = 32,
  kDosFileExists = 80,
};

// File attribute bits.
constexpr uint16_t kAttrReadOnly = 0x01;
constexpr uint16_t kAttrDirectory = 0x10;
constexpr uint16_t kAttrArchive = 0x20;

// Open modes: the low two bits of the DOS open function word (3D00h reads).
constexpr uint16_t kOpenReadOnly = 0x3D00;
constexpr uint16_t kOpenWriteOnly = 0x3D01;
constexpr uint16_t kOpenReadWrite = 0x3D02;

enum class SeekOrigin { kStart, kCurrent, kEnd };

// The host path a DOS-style name stands for, resolved component by component.
std::string HostPath(std::string_view dosName);

// DOS error code for a host errno value.
int16_t DosErrorFromErrno(int error);

// Opens a regular file (links followed); a directory, FIFO, device or socket gives
// kDosAccessDenied.
int16_t DosOpen(std::string_view name, uint16_t mode, int16_t* handle);
int16_t DosClose(int16_t handle);
// A short count at the end of a file is no error. A count of 0 on DosWrite cuts the
// file at the current position.
int16_t DosRead(int16_t handle, void* buffer, uint16_t count, uint16_t* transferred);
int16_t DosWrite(int16_t handle, const void* buffer, uint16_t count, uint16_t* transferred);
int16_t DosSeek(int16_t handle, int32_t offset, SeekOrigin origin, int32_t* position);
int16_t DosGetAttributes(std::string_view name, uint16_t* attributes);
int16_t DosDelete(std::string_view name);

// Drops the directory listings kept for case-insensitive lookups (see HostPath); the
// program's own deletions do it, and so does a reset of the platform.
void ForgetDirectoryListings();

}  // namespace hullcat::platform
