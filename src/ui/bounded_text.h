// A text of at most N characters kept inside the object that holds it, so that a
// view's label or title lives in the view's own block of the program's heap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace hullcat {

template <size_t N>
class BoundedText {
  static_assert(N <= 255, "texts hold at most 255 characters");

 public:
  BoundedText() = default;
  explicit BoundedText(std::string_view text) { Assign(text); }

  // Keeps the first N characters.
  void Assign(std::string_view text) {
    length_ = static_cast<uint8_t>(text.size() < N ? text.size() : N);
    text.copy(chars_, length_);
  }
  std::string_view view() const { return std::string_view(chars_, length_); }
  std::string str() const { return std::string(view()); }
  size_t size() const { return length_; }
  bool empty() const { return length_ == 0; }

 private:
  uint8_t length_ = 0;
  char chars_[N] = {};
};

}  // namespace hullcat
