/*
 * Encodes byte strings of zero to six bytes, which covers each padding length, and one with bytes
 * beyond ASCII.
 */
#include "util/base64.h"

#include <gtest/gtest.h>

namespace hullcat {
namespace {

TEST(Base64, StandardAlphabetWithPadding) {
  struct Case {
    std::string bytes, text;
  };
  // FB FF 00 splits into the 6-bit values 62, 63, 60 and 0, giving "+/8A". Its explicit length
  // keeps the NUL.
  for (const Case& c : std::vector<Case>{{"", ""},
                                         {"f", "Zg=="},
                                         {"fo", "Zm8="},
                                         {"foo", "Zm9v"},
                                         {"foob", "Zm9vYg=="},
                                         {"fooba", "Zm9vYmE="},
                                         {"foobar", "Zm9vYmFy"},
                                         {std::string("\xFB\xFF\x00", 3), "+/8A"}}) {
    EXPECT_EQ(Base64(c.bytes), c.text) << testing::PrintToString(c.bytes);
  }
}

}  // namespace
}  // namespace hullcat
