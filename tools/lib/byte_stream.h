// A read-only stream over bytes in memory, for feeding the program's readers from
// data a tool or a test holds.
#pragma once

#include <cstdint>
#include <vector>

#include "io/stream.h"

namespace hullcat::tools {

class ByteStream : public Stream {
 public:
  explicit ByteStream(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

  uint16_t Read(void* buffer, uint16_t count) override;
  void Seek(int32_t position) override;
  int32_t GetPos() override { return static_cast<int32_t>(position_); }
  int32_t GetSize() override { return static_cast<int32_t>(bytes_.size()); }

 private:
  std::vector<uint8_t> bytes_;
  size_t position_ = 0;
};

}  // namespace hullcat::tools
