/*
 * Writes numbers as decimal and hexadecimal digits into plain buffers and compares the texts, zero
 * and the largest 32-bit value included.
 */
#include "util/digits.h"

#include <gtest/gtest.h>

#include <string>

namespace hullcat {
namespace {

TEST(Digits, DecimalAndHexadecimal) {
  struct Case {
    uint32_t value;
    int minHexDigits;
    const char* decimal;
    const char* hex;
  };
  // The minimum pads with zeros but does not cut 12345h to four digits. A minimum of 20 is held to
  // 8.
  for (const Case& c :
       {Case{0, 0, "0", "0"}, Case{0, 4, "0", "0000"}, Case{7, 1, "7", "7"},
        Case{203, 4, "203", "00CB"}, Case{65535, 4, "65535", "FFFF"},
        Case{0x12345, 4, "74565", "12345"}, Case{UINT32_MAX, 4, "4294967295", "FFFFFFFF"},
        Case{1, 20, "1", "00000001"}}) {
    char out[kMaxDecimalDigits];
    EXPECT_EQ(std::string(out, WriteDecimalDigits(c.value, out)), c.decimal) << c.value;
    char hex[kMaxHexDigits];
    EXPECT_EQ(std::string(hex, WriteHexDigits(c.value, c.minHexDigits, hex)), c.hex) << c.value;
  }
}

}  // namespace
}  // namespace hullcat
