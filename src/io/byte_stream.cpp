/*
 * Serves reads from a byte vector, advancing a position that stays within 0 and the size; once an
 * error is recorded, reads give nothing and seeks do nothing.
 */
#include "io/byte_stream.h"

#include <algorithm>
#include <cstring>

namespace hullcat {

uint16_t ByteStream::Read(void* buffer, uint16_t count) {
  if (status != kStreamOk) return 0;
  // Cannot wrap, because the position never passes the size.
  size_t n = std::min<size_t>(count, bytes_.size() - position_);
  if (n == 0) return 0;  // an empty stream has no data pointer to copy from
  std::memcpy(buffer, bytes_.data() + position_, n);
  position_ += n;
  return static_cast<uint16_t>(n);
}

void ByteStream::Seek(int32_t position) {
  if (status != kStreamOk) return;
  if (position < 0 || static_cast<size_t>(position) > bytes_.size()) {
    Error(kStreamSeekError, 0);
    return;
  }
  position_ = static_cast<size_t>(position);
}

}  // namespace hullcat
