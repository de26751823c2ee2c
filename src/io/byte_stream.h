// A read-only stream over bytes in memory: the readers of the program's files take
// any Stream, so tests, fuzz targets and tools feed them bytes straight from memory.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "io/stream.h"

namespace hullcat {

class ByteStream : public Stream {
 public:
  explicit ByteStream(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
  explicit ByteStream(std::string_view bytes) : bytes_(bytes.begin(), bytes.end()) {}

  // Reads at most what is left; a read at the end gives 0 bytes.
  uint16_t Read(void* buffer, uint16_t count) override;
  // Any position from 0 to the size; another one records a seek error.
  void Seek(int32_t position) override;
  int32_t GetPos() override { return static_cast<int32_t>(position_); }
  int32_t GetSize() override { return static_cast<int32_t>(bytes_.size()); }

 private:
  std::vector<uint8_t> bytes_;
  size_t position_ = 0;
};

}  // namespace hullcat
