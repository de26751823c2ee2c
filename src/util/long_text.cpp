/*
 * Fills a capped text from a table, checking each offset against the table's size before reading
 * there.
 */
#include "util/long_text.h"

#include <algorithm>

#include "util/bytes.h"

namespace hullcat {

void LongText::Append(std::string_view s) {
  // The min keeps the subtraction from wrapping if the public text is already over the limit.
  size_t room = kLongTextCapacity - std::min(text.size(), kLongTextCapacity);
  text.append(s.substr(0, room));
}

void AppendTextEntry(const uint8_t* table, size_t tableSize, LongText& text, int n) {
  if (table == nullptr || n <= 0 || tableSize < 2) return;
  size_t count = ReadU16(table);
  if (static_cast<size_t>(n) > count) return;
  // Entry 1 occupies bytes 2 to 5, so its record ends at 6.
  size_t recordEnd = 4 * static_cast<size_t>(n) + 2;
  if (recordEnd > tableSize) return;
  size_t offset = ReadU16(table + 4 * n - 2);
  size_t length = ReadU16(table + 4 * n);
  if (offset >= tableSize) return;
  length = std::min(length, tableSize - offset);
  text.Append(std::string_view(reinterpret_cast<const char*>(table + offset), length));
}

}  // namespace hullcat
