// The window icon's resource (kResourceWindowIcon) decoded: its sizes, read
// little-endian, must lie within 1 to kMaxWindowIconSide and account for every
// byte of the resource, four bytes a pixel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace hullcat {

struct WindowIcon {
  int widthPx = 0;
  int heightPx = 0;
  std::vector<uint8_t> rgba;  // widthPx * heightPx pixels of red, green, blue, alpha
};

// Nothing when the bytes are no such icon.
std::optional<WindowIcon> DecodeWindowIcon(const uint8_t* bytes, size_t size);

}  // namespace hullcat
