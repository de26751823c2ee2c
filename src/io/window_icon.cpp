/*
 * Turns a resource's bytes into an icon, checking the four-byte header and the exact total length
 * before any pixel is copied.
 */
#include "io/window_icon.h"

#include "io/resource_catalogue.h"
#include "util/bytes.h"

namespace hullcat {

namespace {

constexpr size_t kHeaderBytes = 4;
constexpr size_t kBytesPerPixel = 4;

}  // namespace

std::optional<WindowIcon> DecodeWindowIcon(const uint8_t* bytes, size_t size) {
  if (bytes == nullptr || size < kHeaderBytes) return std::nullopt;
  const int width = ReadU16(bytes);
  const int height = ReadU16(bytes + 2);
  if (width < 1 || height < 1 || width > kMaxWindowIconSide || height > kMaxWindowIconSide)
    return std::nullopt;
  const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
  // Both missing and surplus bytes are refused: a 2 x 3 icon must have 4 + 6 * 4 = 28 bytes.
  if (size != kHeaderBytes + pixels * kBytesPerPixel) return std::nullopt;
  WindowIcon icon;
  icon.widthPx = width;
  icon.heightPx = height;
  icon.rgba.assign(bytes + kHeaderBytes, bytes + size);
  return icon;
}

}  // namespace hullcat
