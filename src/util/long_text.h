// Multi-line texts of up to 1024 characters, and the numbered text tables of the
// resource file that fill them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace hullcat {

constexpr size_t kLongTextCapacity = 1024;

// A text of at most 1024 characters; lines are separated by CR (13).
struct LongText {
  std::string text;

  // Appends as much of s as fits.
  void Append(std::string_view s);
};

// Appends entry n (1-based) of a text table: a 16-bit entry count, then per entry a
// 16-bit offset from the start of the table and a 16-bit length. Nothing is appended
// for a missing table, an n outside 1..count, or an entry that does not lie within
// the table's `tableSize` bytes (its part inside the table is used).
void AppendTextEntry(const uint8_t* table, size_t tableSize, LongText& text, int n);

}  // namespace hullcat
