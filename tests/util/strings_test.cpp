/*
 * Checks the text helpers on paths, numbers, fixed-width fields and plain strings. Most cases sit
 * at a limit: a name or number too long, a field without a terminator, a separator that is
 * missing. The number formatting also depends on the global settings, which its test changes and
 * puts back.
 */
#include "util/strings.h"

#include <gtest/gtest.h>

#include "util/builtin_settings.h"
#include "util/program_settings.h"

namespace hullcat {
namespace {

TEST(PathRoutines, ReplaceAndAppendFileName) {
  struct Case {
    std::string path, name, replaced;
  };
  // Everything after the last separator is replaced, so an empty name leaves the bare directory.
  // The long name is cut to its first 15 characters.
  for (const Case& c : std::vector<Case>{
           {"C:\\GAMES\\PROG.EXE", "title.vn", "C:\\GAMES\\title.vn"},
           {"PROG.EXE", "title.vn", "title.vn"},
           {"/usr/bin/hullcat", "", "/usr/bin/"},
           {"dir/", "averyveryverylongname.txt", "dir/averyveryverylo"},
       }) {
    std::string p = c.path;
    ReplaceFileName(p, c.name);
    EXPECT_EQ(p, c.replaced) << c.path << " + " << c.name;
  }
  struct AppendCase {
    std::string dir, name, result;
  };
  // A backslash is added only if the directory is not empty and does not already end in ':' or
  // '/'.
  for (const AppendCase& c : std::vector<AppendCase>{
           {"", "", ""}, {"GAME", "x", "GAME\\x"}, {"A:", "x", "A:x"}, {"d/", "x", "d/x"}}) {
    std::string d = c.dir;
    AppendFileName(d, c.name);
    EXPECT_EQ(d, c.result) << c.dir << " + " << c.name;
  }
}

TEST(NumberTexts, HexString) {
  EXPECT_EQ(HexString(255, 4), "00FF");
  EXPECT_EQ(HexString(0, 0), "0");
  EXPECT_EQ(HexString(0, 2), "00");
  EXPECT_EQ(HexString(0xDEADBEEF, 0), "DEADBEEF");
  // The requested width of 20 is held to 15 characters.
  EXPECT_EQ(HexString(1, 20).size(), 15u);
}

TEST(NumberTexts, FormatNumberGroupsThousands) {
  struct Case {
    int64_t value;
    const char* text;
  };
  // The minus sign does not count as a digit: -123 gets no comma.
  for (const Case& c : std::vector<Case>{{1234567, "1,234,567"},
                                         {4294967295, "4,294,967,295"},
                                         {-123, "-123"},
                                         {-1234, "-1,234"},
                                         {100, "100"},
                                         {1000, "1,000"},
                                         {-2147483647 - 1, "-2,147,483,648"}}) {
    EXPECT_EQ(FormatNumber(c.value), c.text) << c.value;
  }
  settings.optionBits |= kOptionNoThousandsSeparators;
  EXPECT_EQ(FormatNumber(1234567), "1234567");
  // The settings are global, so the default bits are restored for code that runs later.
  settings.optionBits = kDefaultOptionBits;
}

TEST(FieldTexts, FieldToStringDropsTrailingBlanksAndStopsAtNul) {
  // Blanks inside the text stay; only those at the end go.
  EXPECT_EQ(FieldToString("AB  C\0", 6), "AB  C");
  EXPECT_EQ(FieldToString("AB    ", 6), "AB");
  // Trailing control characters are dropped along with the blanks.
  EXPECT_EQ(FieldToString("AB\x01\x02  ", 6), "AB");
  // The length given bounds the read, as a full field has no NUL to stop at.
  EXPECT_EQ(FieldToString("ABCDEF", 4), "ABCD");
  EXPECT_EQ(FieldToString("      ", 6), "");
  EXPECT_EQ(FieldToString("A\0BC", 4), "A");
}

TEST(FieldTexts, StringToFieldPadsWithBlanks) {
  char field[6];
  StringToField(field, sizeof field, "ab");
  EXPECT_EQ(std::string(field, 6), "ab    ");
  // A text longer than the field is cut, and no NUL is written.
  StringToField(field, sizeof field, "abcdefgh");
  EXPECT_EQ(std::string(field, 6), "abcdef");
}

TEST(TextRoutines, TrimSplitAndCase) {
  std::string s = "   ";
  TrimSpaces(s);
  EXPECT_EQ(s, "");
  // Only spaces are trimmed. The last one goes, and the tab before it ends the trimming.
  EXPECT_EQ(Trimmed("  a b \t "), "a b \t");
  std::string before, after;
  SplitString("key=value", "=", before, after);
  EXPECT_EQ(before, "key");
  EXPECT_EQ(after, "value");
  // Without the separator the whole text is the first part, and the old content of the second is
  // cleared.
  SplitString("novalue", "=", before, after);
  EXPECT_EQ(before, "novalue");
  EXPECT_EQ(after, "");
  // '{' follows 'z' directly, so it tests the upper end of the range. The byte 82h is left
  // unchanged.
  EXPECT_EQ(UpperCaseText("abz{\x82}AZ09"), "ABZ{\x82}AZ09");
  std::string full(255, 'x');
  // At 255 characters the string is full and the new one is dropped.
  AppendChar(full, 'y');
  EXPECT_EQ(full.size(), 255u);
}

}  // namespace
}  // namespace hullcat
