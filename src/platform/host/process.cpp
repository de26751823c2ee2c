/*
 * Looks up the executable's path and non-empty environment variables, returning both as copies.
 */
#include "platform/host/process.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace hullcat::platform {

std::string ProgramPath(const char* argumentZero) {
  char buffer[PATH_MAX];
  // readlink adds no terminating zero, so the string is built from the length; a failure gives -1
  // and the fallback.
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n > 0) return std::string(buffer, static_cast<size_t>(n));
  return argumentZero != nullptr ? std::string(argumentZero) : std::string();
}

std::optional<std::string> HostSetting(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

}  // namespace hullcat::platform
