#include "platform/host/cp437.h"

#include <gtest/gtest.h>

namespace hullcat::platform {
namespace {

TEST(Cp437, HighHalfBecomesUtf8) {
  EXPECT_EQ(Cp437ToUtf8("50\xF8"
                        "F"),
            "50\u00B0F");
  EXPECT_EQ(Cp437ToUtf8("\x9F\xDE\xC4"), "\u0192\u2590\u2500");
  EXPECT_EQ(Cp437ToUtf8("plain\r\n"), "plain\r\n");
  EXPECT_EQ(Cp437ToUnicode(0xE1), U'\u00DF');
}

}  // namespace
}  // namespace hullcat::platform
