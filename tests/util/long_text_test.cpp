/*
 * Builds small binary text tables in memory and appends their entries to a LongText, checking the
 * numbering, the capacity and damaged tables.
 */
#include "util/long_text.h"

#include <gtest/gtest.h>

#include <vector>

#include "util/bytes.h"

namespace hullcat {
namespace {

// A text table with the given entries.
std::vector<uint8_t> MakeTable(const std::vector<std::string>& entries) {
  // The layout is a 16-bit count, then an offset and a length of 16 bits per entry, then the
  // texts. For "first" and "second" the header takes 10 bytes and the offsets are 10 and 15.
  size_t header = 2 + 4 * entries.size();
  std::vector<uint8_t> table(header);
  WriteU16(table.data(), static_cast<uint16_t>(entries.size()));
  for (size_t i = 0; i < entries.size(); ++i) {
    // The offset is the table's size before the text is added, so this must come ahead of the
    // insert.
    WriteU16(table.data() + 2 + 4 * i, static_cast<uint16_t>(table.size()));
    WriteU16(table.data() + 4 + 4 * i, static_cast<uint16_t>(entries[i].size()));
    table.insert(table.end(), entries[i].begin(), entries[i].end());
  }
  return table;
}

TEST(AppendTextEntry, AppendsTheNumberedEntry) {
  auto table = MakeTable({"first", "second"});
  LongText text;
  AppendTextEntry(table.data(), table.size(), text, 2);
  AppendTextEntry(table.data(), table.size(), text, 1);
  EXPECT_EQ(text.text, "secondfirst");
  // Entries are numbered from 1, so 0, -1 and 3 name none and leave the text alone.
  for (int n : {0, -1, 3})
    AppendTextEntry(table.data(), table.size(), text, n);
  AppendTextEntry(nullptr, 0, text, 1);
  EXPECT_EQ(text.text, "secondfirst");
}

TEST(AppendTextEntry, CutsAtTheLongTextCapacity) {
  auto table = MakeTable({std::string(100, 'e')});
  LongText text;
  text.text = std::string(1000, 'x');
  AppendTextEntry(table.data(), table.size(), text, 1);
  EXPECT_EQ(text.text.size(), 1024u);
  EXPECT_EQ(text.text.substr(1000), std::string(24, 'e'));
}

TEST(AppendTextEntry, DamagedTableStaysInsideItsBytes) {
  auto table = MakeTable({"abc"});
  // The entry claims 500 characters at an offset near the end.
  WriteU16(table.data() + 4, 500);
  LongText text;
  AppendTextEntry(table.data(), table.size(), text, 1);
  // The text starts at offset 6 of 9 bytes, so only 3 of the claimed 500 characters are taken.
  EXPECT_EQ(text.text, "abc");
  // An offset past the end, and a count larger than the records present.
  WriteU16(table.data() + 2, 4000);
  AppendTextEntry(table.data(), table.size(), text, 1);
  WriteU16(table.data(), 50);
  // The record for entry 20 would start at byte 78, far past the table's end.
  AppendTextEntry(table.data(), table.size(), text, 20);
  EXPECT_EQ(text.text, "abc");
}

}  // namespace
}  // namespace hullcat
