/*
 * Writes output bytes through raw file descriptors, with one loop, WriteAll, behind files,
 * standard output and the error stream. A whole file is built under a temporary name and takes its
 * real one only after mode, contents, flush and close have succeeded. Standard output goes through
 * exportOutput, which a diversion changes, so exported bytes reach the same place before and after
 * it.
 */
#include "platform/host/output_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace hullcat::platform {

namespace {

// Where WriteStandardOutput writes: standard output itself, or its copy once the
// console was diverted.
int exportOutput = STDOUT_FILENO;

// With the leading dot and the seven characters of the ending, a temporary name has at most 208
// bytes.
constexpr size_t kTemporaryStemLength = 200;

bool WriteAll(int fd, std::string_view bytes) {
  const char* at = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = write(fd, at, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A result of 0 sets no errno, and WriteWholeFile reads errno after a failure.
      if (n == 0) errno = EIO;
      return false;
    }
    at += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

std::string Failure(const std::string& path, int error) {
  return "cannot write '" + path + "': " + std::strerror(error);
}

mode_t NewFileMode(const std::string& path) {
  struct stat existing;
  if (stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
    return existing.st_mode & 07777;
  // The mask can only be read by setting it, so it is put back at once; a mask of 022 gives 0644.
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view bytes) {
  if (path.empty()) return Failure(path, ENOENT);
  const size_t slash = path.rfind('/');
  const std::string directory = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  if (base.empty()) return Failure(path, EISDIR);
  // The temporary name is the file's own with a dot before it and a random ending,
  // its part of the name cut so that it stays within the host's length of a name.
  std::string pattern = directory + "." + base.substr(0, kTemporaryStemLength) + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = mkstemp(name.data());
  if (fd < 0) return Failure(path, errno);
  const std::string temporary(name.data());
  int error = 0;
  // mkstemp creates the file for its owner only, hence fchmod; the chain stops at the first
  // failure, so errno is that step's.
  if (fchmod(fd, NewFileMode(path)) != 0 || !WriteAll(fd, bytes) || fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(temporary.c_str());
    return Failure(path, error);
  }
  return std::nullopt;
}

void DivertConsoleToStandardError() {
  // A second call would otherwise save the error stream as the export's target.
  if (exportOutput != STDOUT_FILENO) return;
  const int saved = dup(STDOUT_FILENO);
  if (saved < 0) return;
  if (dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
    close(saved);
    return;
  }
  exportOutput = saved;
}

bool WriteStandardOutput(std::string_view bytes) {
  return WriteAll(exportOutput, bytes);
}

void WriteErrorLine(std::string_view text) {
  std::string line(text);
  line += '\n';
  WriteAll(STDERR_FILENO, line);
}

}  // namespace hullcat::platform
