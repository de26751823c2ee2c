// The program's own path and the host settings that choose back ends and limits.
#pragma once

#include <optional>
#include <string>

namespace hullcat::platform {

// Full path of the running executable (from the operating system; argument zero
// when the system cannot tell).
std::string ProgramPath(const char* argumentZero);

// The value of a host setting (an environment variable such as HULLCAT_VIDEO), or
// nothing when it is not set or empty.
std::optional<std::string> HostSetting(const char* name);

}  // namespace hullcat::platform
