/*
 * Adds one line to a file, opening and closing it on each call so that nothing stays buffered
 * between calls.
 */
#include "platform/host/host_log.h"

#include <cstdio>

namespace hullcat::platform {

bool AppendHostLine(const std::string& path, std::string_view line) {
  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (file == nullptr) return false;
  bool ok = std::fwrite(line.data(), 1, line.size(), file) == line.size();
  ok = std::fputc('\n', file) != EOF && ok;
  return std::fclose(file) == 0 && ok;
}

}  // namespace hullcat::platform
