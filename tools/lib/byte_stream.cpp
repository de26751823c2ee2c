/*
 * Serves reads and seeks from a byte array in memory, and ignores both once status is no longer
 * kStreamOk.
 */
#include "lib/byte_stream.h"

#include <algorithm>
#include <cstring>

namespace hullcat::tools {

uint16_t ByteStream::Read(void* buffer, uint16_t count) {
  if (status != kStreamOk) return 0;
  size_t n = std::min<size_t>(count, bytes_.size() - position_);
  std::memcpy(buffer, bytes_.data() + position_, n);
  position_ += n;
  return static_cast<uint16_t>(n);
}

void ByteStream::Seek(int32_t position) {
  if (status != kStreamOk) return;
  // A position equal to the size is allowed, but none beyond it, so the subtraction in Read cannot
  // wrap.
  if (position < 0 || static_cast<size_t>(position) > bytes_.size()) {
    Error(kStreamSeekError, 0);
    return;
  }
  position_ = static_cast<size_t>(position);
}

}  // namespace hullcat::tools
