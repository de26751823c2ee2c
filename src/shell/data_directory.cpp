/*
 * Chooses the directory of the data files by probing for a resource file, first beside the
 * program, then in the shared directory. If both probes fail, the program's own directory is
 * returned.
 */
#include "shell/data_directory.h"

#include <cstdint>

#include "platform/host/dos_files.h"
#include "util/strings.h"

namespace hullcat {

namespace {

constexpr char kSharedDataDirectory[] = "share/hullcat/";

// One of the two names is enough, but a directory of that name does not count.
bool HoldsResourceFile(const std::string& directory) {
  for (const char* name : {"HULLCAT.RES", "VN.RES"}) {
    uint16_t attributes = 0;
    if (platform::DosGetAttributes(directory + name, &attributes) == platform::kDosOk &&
        (attributes & platform::kAttrDirectory) == 0) {
      return true;
    }
  }
  return false;
}

// "/usr/local/bin/" becomes "/usr/local/", "bin/" the current directory (""), the
// current directory "../", and "/" stays.
std::string ParentDirectory(const std::string& directory) {
  if (directory.empty()) return "../";
  std::string parent = directory;
  while (!parent.empty() && IsPathDelimiter(parent.back()))
    parent.pop_back();
  // Nothing but delimiters means the root, which is its own parent.
  if (parent.empty()) return directory;
  ReplaceFileName(parent, "");
  return parent;
}

}  // namespace

std::string FindDataDirectory(const std::string& programPath) {
  std::string own = programPath;
  ReplaceFileName(own, "");
  if (HoldsResourceFile(own)) return own;
  // For "/usr/local/bin/hullcat" this is "/usr/local/share/hullcat/".
  const std::string shared = ParentDirectory(own) + kSharedDataDirectory;
  if (HoldsResourceFile(shared)) return shared;
  return own;
}

}  // namespace hullcat
