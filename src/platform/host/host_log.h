// Appending lines to a host file, for records that tests read back (the text
// trace). Nothing the user needs goes through here.
#pragma once

#include <string>
#include <string_view>

namespace hullcat::platform {

// Appends `line` and a line end to the host file at `path` (created when missing);
// false when the file cannot be written.
bool AppendHostLine(const std::string& path, std::string_view line);

}  // namespace hullcat::platform
