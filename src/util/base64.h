// Base64 (RFC 4648, the standard alphabet with "=" padding, no line breaks), as a
// data URL of a web page carries a picture.
#pragma once

#include <string>
#include <string_view>

namespace hullcat {

std::string Base64(std::string_view bytes);

}  // namespace hullcat
