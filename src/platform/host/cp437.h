// The display character set: the PC code page 437.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hullcat::platform {

// The Unicode code point a code page 437 character shows as. Codes below 80h are
// ASCII (control codes included); 80h..FFh are the PC's letters, box pieces and signs.
char32_t Cp437ToUnicode(uint8_t c);

// The UTF-8 form of a code page 437 text: ASCII stays, 80h..FFh become UTF-8.
std::string Cp437ToUtf8(std::string_view text);

// The code page 437 character that shows a Unicode code point; nothing for code
// points it has no form for.
std::optional<uint8_t> UnicodeToCp437(char32_t cp);

// The code points of a UTF-8 text; a malformed or overlong sequence gives U+FFFD.
std::u32string Utf8ToCodePoints(std::string_view text);

}  // namespace hullcat::platform
