/*
 * Checks the conversions between code page 437 bytes, Unicode code points and UTF-8, including
 * what happens to characters and byte sequences that have no counterpart.
 */
#include "platform/host/cp437.h"

#include <gtest/gtest.h>

#include <optional>

namespace hullcat::platform {
namespace {

TEST(Cp437, HighHalfBecomesUtf8) {
  // The literal is split because F is a hex digit and would otherwise become part of the \xF8
  // escape.
  EXPECT_EQ(Cp437ToUtf8("50\xF8"
                        "F"),
            "50\u00B0F");
  EXPECT_EQ(Cp437ToUtf8("\x9F\xDE\xC4"), "\u0192\u2590\u2500");
  EXPECT_EQ(Cp437ToUtf8("plain\r\n"), "plain\r\n");
  EXPECT_EQ(Cp437ToUnicode(0xE1), U'\u00DF');
}

TEST(Cp437, UnicodeBackToCodePage437) {
  struct Case {
    char32_t cp;
    std::optional<uint8_t> code;
  };
  const Case cases[] = {
      {U'a', 'a'},       {U'\u00E9', 0x82},         {U'\u00DF', 0xE1},         {U'\u00B0', 0xF8},
      {U'\u2590', 0xDE}, {U'\u20AC', std::nullopt}, {U'\u00C0', std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UnicodeToCp437(c.cp), c.code) << static_cast<uint32_t>(c.cp);
}

TEST(Cp437, Utf8ToCodePointsReplacesWhatIsMalformed) {
  EXPECT_EQ(Utf8ToCodePoints("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), U"a\u00E9\u20AC\U0001F600");
  // A lone continuation byte, a sequence cut short, an overlong form, a surrogate.
  EXPECT_EQ(Utf8ToCodePoints("\x80x\xC3"), U"\uFFFDx\uFFFD");
  // Each malformed three-byte or two-byte sequence gives one replacement character, not one for
  // each byte.
  EXPECT_EQ(Utf8ToCodePoints("\xC0\xAF\xED\xA0\x80"), U"\uFFFD\uFFFD");
}

}  // namespace
}  // namespace hullcat::platform
