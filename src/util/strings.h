// Routines for the program's texts: strings of at most 255 characters in the display
// character set. Every routine that makes a string cuts it to its stated maximum.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace hullcat {

constexpr size_t kMaxStringLength = 255;

// `text` cut to at most `maxLength` characters.
std::string CutString(std::string_view text, size_t maxLength);

// Appends c unless s already holds 255 characters.
void AppendChar(std::string& s, char c);

// Copy of the text with a..z replaced by A..Z.
std::string UpperCaseText(std::string_view text);
// Copy of the text with A..Z replaced by a..z.
std::string LowerCaseText(std::string_view text);

// ":", "\" and "/" end a directory part.
bool IsPathDelimiter(char c);

// Removes the file name from `path` (up to its last delimiter) and appends `name`
// (cut to 15 characters). The path itself is never cut.
void ReplaceFileName(std::string& path, std::string_view name);

// Appends `name` (cut to 15 characters) to `dir`, with a "\" between them unless
// `dir` is empty or already ends in a delimiter.
void AppendFileName(std::string& dir, std::string_view name);

// Upper-case hexadecimal digits, at least `minDigits` of them; "0" for 0 with no
// minimum. At most 15 characters.
std::string HexString(uint32_t value, int minDigits);

// Removes trailing, then leading blanks (character 20h only).
void TrimSpaces(std::string& s);
std::string Trimmed(std::string_view s);
// The part of `s` between its leading and trailing spaces (a view of `s`).
std::string_view TrimmedView(std::string_view s);

// Splits at the first `separator`: before it and after it. Without a separator,
// `before` is all of s and `after` is empty.
void SplitString(std::string_view s, std::string_view separator, std::string& before,
                 std::string& after);

// A fixed-width character field of a data file as text: at most `maxLength`
// characters, up to the first NUL, without trailing characters of code 20h or below.
std::string FieldToString(const void* field, size_t maxLength);

// Copies s into a fixed-width field and fills the rest with blanks (no length byte).
void StringToField(void* field, size_t fieldLength, std::string_view s);

std::string IntToString(int32_t value);

// Decimal text with "," between groups of three digits, unless the built-in option
// bit that suppresses thousands separators is set. Any 32-bit number, signed or not.
std::string FormatNumber(int64_t value);

}  // namespace hullcat
