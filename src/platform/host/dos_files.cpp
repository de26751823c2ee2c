#include "platform/host/dos_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <ctime>
#include <map>
#include <vector>

#include "platform/host/fault_injection.h"

namespace hullcat::platform {

namespace {

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// Listings of the directories searched for a name without regard to case. A start-up
// looks for a dozen files that a game directory may lack, in the same two
// directories; each is listed once, and later searches cost one stat of the
// directory. A listing is kept only while the directory's identity and times are
// those it was taken with, and only when its entries had last changed (its
// modification time) well before it was taken: an entry changed later within the
// same tick of the file system's clock might leave the time unchanged, so such a
// "racy" listing serves one search only.
struct DirectoryListing {
  std::string directory;
  dev_t device = 0;
  ino_t inode = 0;
  timespec modified{};
  timespec changed{};
  std::vector<std::string> names;  // in byte order
};

constexpr size_t kListingsKept = 4;
constexpr time_t kRacySeconds = 2;
std::vector<DirectoryListing> listings;

bool SameTime(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool SameDirectory(const DirectoryListing& listing, const struct stat& st) {
  return listing.device == st.st_dev && listing.inode == st.st_ino &&
         SameTime(listing.modified, st.st_mtim) && SameTime(listing.changed, st.st_ctim);
}

// The listing of the directory, kept or taken now (valid until the next call);
// nullptr when it cannot be listed.
const DirectoryListing* ListDirectory(const std::string& directory) {
  struct stat st;
  if (stat(directory.c_str(), &st) != 0) return nullptr;
  for (const DirectoryListing& kept : listings) {
    if (kept.directory == directory && SameDirectory(kept, st)) return &kept;
  }
  DIR* dir = opendir(directory.c_str());
  if (dir == nullptr) return nullptr;
  DirectoryListing listing{directory, st.st_dev, st.st_ino, st.st_mtim, st.st_ctim, {}};
  while (dirent* entry = readdir(dir))
    listing.names.emplace_back(entry->d_name);
  closedir(dir);
  std::sort(listing.names.begin(), listing.names.end());
  std::erase_if(listings, [&](const DirectoryListing& l) { return l.directory == directory; });
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const bool racy = st.st_mtim.tv_sec + kRacySeconds >= now.tv_sec;
  if (racy) {
    static DirectoryListing once;
    once = std::move(listing);
    return &once;
  }
  if (listings.size() >= kListingsKept) listings.erase(listings.begin());
  listings.push_back(std::move(listing));
  return &listings.back();
}

// The entry of `listing` that equals `component` without regard to case (the first
// in byte order); nullptr when there is none.
const std::string* MatchInListing(const DirectoryListing& listing, const std::string& component) {
  for (const std::string& name : listing.names) {
    if (EqualsIgnoringCase(name, component)) return &name;
  }
  return nullptr;
}

// The entry of `directory` that `component` names: the exact name when it exists,
// else its match in the directory's listing, else the component unchanged (so
// that opening it reports the missing file).
std::string ResolveComponent(const std::string& directory, const std::string& component) {
  if (component == "." || component == ".." || Exists(directory + component)) return component;
  const DirectoryListing* listing = ListDirectory(directory.empty() ? "." : directory);
  if (listing == nullptr) return component;
  const std::string* match = MatchInListing(*listing, component);
  return match != nullptr ? *match : component;
}

// A host path, and whether the directory listed for its last component showed no
// entry of that name (the file is missing; the directory exists).
struct HostName {
  std::string path;
  bool missing = false;
};

// The host name of a name of single separators whose directory exists as spelled
// (so every directory on the way does): one look at the whole name, then one at
// its directory, instead of one look for each component. False when the name is
// not of that kind.
bool ResolveFromExactDirectory(const std::string& name, HostName& host) {
  if (name.find("//") != std::string::npos) return false;
  const size_t slash = name.find_last_of('/');
  const std::string last = slash == std::string::npos ? name : name.substr(slash + 1);
  if (last.empty() || last == "." || last == "..") return false;
  if (Exists(name)) {
    host.path = name;
    return true;
  }
  const std::string directory = slash == std::string::npos ? "" : name.substr(0, slash + 1);
  const DirectoryListing* listing = ListDirectory(directory.empty() ? "." : directory);
  if (listing == nullptr) return false;
  const std::string* match = MatchInListing(*listing, last);
  host.path = directory + (match != nullptr ? *match : last);
  host.missing = match == nullptr;
  return true;
}

HostName ResolveHostName(std::string_view dosName) {
  HostName host;
  if (!dosName.empty()) {
    std::string name(dosName);
    std::replace(name.begin(), name.end(), '\\', '/');
    if (ResolveFromExactDirectory(name, host)) return host;
  }
  std::string& result = host.path;
  size_t pos = 0;
  if (!dosName.empty() && IsSeparator(dosName[0])) {
    result.push_back('/');
    while (pos < dosName.size() && IsSeparator(dosName[pos]))
      ++pos;
  }
  while (pos < dosName.size()) {
    size_t end = pos;
    while (end < dosName.size() && !IsSeparator(dosName[end]))
      ++end;
    std::string component(dosName.substr(pos, end - pos));
    result += ResolveComponent(result, component);
    pos = end;
    if (pos < dosName.size()) {
      result += '/';
      while (pos < dosName.size() && IsSeparator(dosName[pos]))
        ++pos;
    }
  }
  return host;
}

int OpenFlags(uint16_t mode) {
  switch (mode & 3) {
    case 1:
      return O_WRONLY;
    case 2:
      return O_RDWR;
    default:
      return O_RDONLY;
  }
}

}  // namespace

std::string HostPath(std::string_view dosName) {
  return ResolveHostName(dosName).path;
}

int16_t DosErrorFromErrno(int error) {
  switch (error) {
    case 0:
      return kDosOk;
    case ENOENT:
      return kDosFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return kDosPathNotFound;
    case EMFILE:
    case ENFILE:
      return kDosTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ETXTBSY:
    case ENOTEMPTY:
      return kDosAccessDenied;
    case EBADF:
      return kDosInvalidHandle;
    case ENOMEM:
      return kDosNotEnoughMemory;
    case EINVAL:
      return kDosInvalidAccessCode;
    case EROFS:
      return kDosWriteProtected;
    case ESPIPE:
    case EOVERFLOW:
      return kDosSeekError;
    case ENOSPC:
    case EFBIG:
      return kDosWriteFault;
    case EIO:
      return kDosReadFault;
    case EEXIST:
      return kDosFileExists;
    case EBUSY:
      return kDosSharingViolation;
    default:
      return kDosGeneralFailure;
  }
}

namespace {

// The names the open handles were opened by, for the report of an injected failure.
std::map<int16_t, std::string> openNames;

std::string_view NameOfHandle(int16_t handle) {
  const auto found = openNames.find(handle);
  return found != openNames.end() ? std::string_view(found->second) : std::string_view("?");
}

// A missing file in a missing directory is "path not found", as on DOS.
int16_t MissingNameError(const std::string& hostPath) {
  size_t slash = hostPath.find_last_of('/');
  if (slash == std::string::npos || slash == 0) return kDosFileNotFound;
  struct stat st;
  std::string parent = hostPath.substr(0, slash);
  if (stat(parent.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return kDosPathNotFound;
  return kDosFileNotFound;
}

int16_t ErrorForName(int error, const std::string& hostPath) {
  if (error == ENOENT) return MissingNameError(hostPath);
  return DosErrorFromErrno(error);
}

}  // namespace

int16_t DosOpen(std::string_view name, uint16_t mode, int16_t* handle) {
  *handle = -1;
  if (InjectedFault(FaultKind::kOpen)) {
    ReportInjectedFault(FaultKind::kOpen, name);
    return DosErrorFromErrno(EACCES);
  }
  if ((mode & 3) == 3) return kDosInvalidAccessCode;
  const HostName host = ResolveHostName(name);
  const std::string& path = host.path;
  // Missing from the listing of a directory that exists: what the open would say.
  if (path.empty() || host.missing) return kDosFileNotFound;
  // Only regular files (after following links) are files here: opening a FIFO
  // would wait for a writer, and a device such as /dev/zero never ends. The open
  // does not wait, so the check is made on what was opened, not on the name.
  int fd = open(path.c_str(), OpenFlags(mode) | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == EISDIR) return kDosAccessDenied;
    return ErrorForName(errno, path);
  }
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return kDosAccessDenied;
  }
  if (fd > INT16_MAX) {
    close(fd);
    return kDosTooManyOpenFiles;
  }
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    const int16_t error = DosErrorFromErrno(errno);
    close(fd);
    return error;
  }
  *handle = static_cast<int16_t>(fd);
  openNames[*handle] = std::string(name);
  return kDosOk;
}

int16_t DosClose(int16_t handle) {
  if (handle < 0) return kDosInvalidHandle;
  openNames.erase(handle);
  if (close(handle) != 0) return DosErrorFromErrno(errno);
  return kDosOk;
}

int16_t DosRead(int16_t handle, void* buffer, uint16_t count, uint16_t* transferred) {
  *transferred = 0;
  if (InjectedFault(FaultKind::kRead)) {
    ReportInjectedFault(FaultKind::kRead, NameOfHandle(handle));
    return DosErrorFromErrno(EIO);
  }
  if (handle < 0) return kDosInvalidHandle;
  size_t done = 0;
  auto* bytes = static_cast<unsigned char*>(buffer);
  while (done < count) {
    ssize_t n = read(handle, bytes + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (done > 0) break;
      return DosErrorFromErrno(errno);
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  *transferred = static_cast<uint16_t>(done);
  return kDosOk;
}

int16_t DosWrite(int16_t handle, const void* buffer, uint16_t count, uint16_t* transferred) {
  *transferred = 0;
  if (handle < 0) return kDosInvalidHandle;
  if (count == 0) {
    off_t here = lseek(handle, 0, SEEK_CUR);
    if (here < 0 || ftruncate(handle, here) != 0) return DosErrorFromErrno(errno);
    return kDosOk;
  }
  size_t done = 0;
  const auto* bytes = static_cast<const unsigned char*>(buffer);
  while (done < count) {
    ssize_t n = write(handle, bytes + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (done > 0) break;
      return DosErrorFromErrno(errno);
    }
    done += static_cast<size_t>(n);
  }
  *transferred = static_cast<uint16_t>(done);
  return kDosOk;
}

int16_t DosSeek(int16_t handle, int32_t offset, SeekOrigin origin, int32_t* position) {
  *position = -1;
  if (handle < 0) return kDosInvalidHandle;
  int whence = origin == SeekOrigin::kStart ? SEEK_SET
               : origin == SeekOrigin::kEnd ? SEEK_END
                                            : SEEK_CUR;
  off_t result = lseek(handle, offset, whence);
  if (result < 0) return DosErrorFromErrno(errno);
  if (result > INT32_MAX) return kDosSeekError;
  *position = static_cast<int32_t>(result);
  return kDosOk;
}

int16_t DosGetAttributes(std::string_view name, uint16_t* attributes) {
  *attributes = 0;
  const HostName host = ResolveHostName(name);
  const std::string& path = host.path;
  if (path.empty() || host.missing) return kDosFileNotFound;
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return ErrorForName(errno, path);
  uint16_t attr = S_ISDIR(st.st_mode) ? kAttrDirectory : kAttrArchive;
  if (access(path.c_str(), W_OK) != 0) attr |= kAttrReadOnly;
  *attributes = attr;
  return kDosOk;
}

int16_t DosDelete(std::string_view name) {
  if (InjectedFault(FaultKind::kDelete)) {
    ReportInjectedFault(FaultKind::kDelete, name);
    return DosErrorFromErrno(EACCES);
  }
  std::string path = HostPath(name);
  if (path.empty()) return kDosFileNotFound;
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return ErrorForName(errno, path);
  if (S_ISDIR(st.st_mode)) return kDosAccessDenied;
  if (unlink(path.c_str()) != 0) return DosErrorFromErrno(errno);
  ForgetDirectoryListings();
  return kDosOk;
}

void ForgetDirectoryListings() {
  listings.clear();
}

}  // namespace hullcat::platform
