/*
 * Small text helpers that mostly build new strings from views, while the path, trimming and
 * splitting routines change the caller's strings. Trimming rests on TrimmedView, which finds the
 * kept part without copying. Fixed-width fields are converted both ways, blanks serving as
 * padding.
 */
#include "util/strings.h"

#include <algorithm>
#include <cstring>

#include "util/builtin_settings.h"
#include "util/program_settings.h"

namespace hullcat {

namespace {

constexpr size_t kMaxFileNameLength = 15;
constexpr size_t kMaxHexDigits = 15;
constexpr size_t kMaxNumberText = 15;

}  // namespace

std::string CutString(std::string_view text, size_t maxLength) {
  return std::string(text.substr(0, maxLength));
}

void AppendChar(std::string& s, char c) {
  if (s.size() < kMaxStringLength) s += c;
}

std::string UpperCaseText(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // Only the 26 plain letters change; other characters of the display set pass through.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::string LowerCaseText(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool IsPathDelimiter(char c) {
  return c == ':' || c == '\\' || c == '/';
}

void ReplaceFileName(std::string& path, std::string_view name) {
  // A path without a delimiter is emptied, leaving the name alone; "C:\A\B.TXT" keeps "C:\A\".
  while (!path.empty() && !IsPathDelimiter(path.back()))
    path.pop_back();
  path += name.substr(0, kMaxFileNameLength);
}

void AppendFileName(std::string& dir, std::string_view name) {
  if (!dir.empty() && !IsPathDelimiter(dir.back())) dir += '\\';
  dir += name.substr(0, kMaxFileNameLength);
}

std::string HexString(uint32_t value, int minDigits) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out;  // least significant digit first, turned round below
  while (value != 0 || minDigits > 0) {
    out += kDigits[value & 0xF];
    value >>= 4;
    --minDigits;
  }
  if (out.empty()) out.push_back('0');
  std::reverse(out.begin(), out.end());
  if (out.size() > kMaxHexDigits) out.resize(kMaxHexDigits);
  return out;
}

std::string_view TrimmedView(std::string_view s) {
  size_t end = s.size();
  while (end > 0 && s[end - 1] == ' ')
    --end;
  size_t begin = 0;
  while (begin < end && s[begin] == ' ')
    ++begin;
  return s.substr(begin, end - begin);
}

void TrimSpaces(std::string& s) {
  const std::string_view kept = TrimmedView(s);
  // The offset is taken before the erasing, while the view still matches s. The tail goes first
  // because erasing the front would shift its position.
  const auto begin = static_cast<size_t>(kept.data() - s.data());
  s.erase(begin + kept.size());
  s.erase(0, begin);
}

std::string Trimmed(std::string_view s) {
  return std::string(TrimmedView(s));
}

void SplitString(std::string_view s, std::string_view separator, std::string& before,
                 std::string& after) {
  // An empty separator would be found at position 0, so it is treated as not found.
  size_t p = separator.empty() ? std::string_view::npos : s.find(separator);
  if (p == std::string_view::npos) {
    before = std::string(s);
    after.clear();
    return;
  }
  // Both parts are copied before either output is assigned, since s may be a view of one of them.
  std::string head(s.substr(0, p));
  std::string tail(s.substr(p + separator.size()));
  before = std::move(head);
  after = std::move(tail);
}

std::string FieldToString(const void* field, size_t maxLength) {
  const auto* bytes = static_cast<const unsigned char*>(field);
  maxLength = std::min(maxLength, kMaxStringLength);
  size_t length = 0;
  for (size_t i = 0; i < maxLength && bytes[i] != 0; ++i) {
    // The length moves only past characters above 20h, so inner blanks stay and trailing ones
    // drop: "AB C  " gives length 4. Reading unsigned bytes keeps codes from 80h up as text.
    if (bytes[i] > 0x20) length = i + 1;
  }
  return std::string(reinterpret_cast<const char*>(bytes), length);
}

void StringToField(void* field, size_t fieldLength, std::string_view s) {
  auto* bytes = static_cast<char*>(field);
  // A longer string is cut to the field, and a string that fills it leaves no blank or NUL at the
  // end.
  size_t n = std::min(fieldLength, s.size());
  std::memcpy(bytes, s.data(), n);
  std::memset(bytes + n, ' ', fieldLength - n);
}

std::string IntToString(int32_t value) {
  // The longest value, "-2147483648", has 11 characters, so the limit never cuts a number.
  return CutString(std::to_string(value), kMaxNumberText);
}

std::string FormatNumber(int64_t value) {
  std::string t = std::to_string(value);
  if ((settings.optionBits & kOptionNoThousandsSeparators) != 0) return t;
  // Groups of three digits from the right; a leading minus sign is not a digit.
  size_t digitsStart = (!t.empty() && t[0] == '-') ? 1 : 0;
  std::string out = t.substr(0, digitsStart);
  size_t digits = t.size() - digitsStart;
  for (size_t i = 0; i < digits; ++i) {
    // A comma goes in where the digits still to come are a multiple of three: 1234567 gets one
    // before the 2 (six left) and one before the 5 (three left).
    if (i > 0 && (digits - i) % 3 == 0) out += ',';
    out += t[digitsStart + i];
  }
  return out;
}

}  // namespace hullcat
