// Bytes that start as zero, taken with calloc: a large block comes from the system
// as fresh pages that are zero already, so only the pages that are written cost
// memory and time, where a vector would write every byte first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace hullcat {

class ZeroedBytes {
 public:
  explicit ZeroedBytes(size_t size)
      : data_(static_cast<uint8_t*>(std::calloc(size == 0 ? 1 : size, 1))), size_(size) {
    if (data_ == nullptr) throw std::bad_alloc();
  }
  ~ZeroedBytes() { std::free(data_); }
  ZeroedBytes(const ZeroedBytes&) = delete;
  ZeroedBytes& operator=(const ZeroedBytes&) = delete;

  uint8_t* data() { return data_; }
  const uint8_t* data() const { return data_; }
  size_t size() const { return size_; }
  uint8_t& operator[](size_t i) { return data_[i]; }
  const uint8_t& operator[](size_t i) const { return data_[i]; }

 private:
  uint8_t* data_;
  size_t size_;
};

}  // namespace hullcat
