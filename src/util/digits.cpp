/*
 * Takes digits off the low end of a number, then reverses them in place. No NUL is written, so the
 * caller needs the returned count.
 */
#include "util/digits.h"

namespace hullcat {

namespace {

// Reverses the `count` digits written least significant first.
size_t Reverse(char* out, size_t count) {
  for (size_t i = 0, j = count; i + 1 < j; ++i, --j) {
    const char c = out[i];
    out[i] = out[j - 1];
    out[j - 1] = c;
  }
  return count;
}

}  // namespace

size_t WriteDecimalDigits(uint32_t value, char* out) {
  size_t n = 0;
  do {
    out[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  return Reverse(out, n);
}

size_t WriteHexDigits(uint32_t value, int minDigits, char* out) {
  static const char kDigits[] = "0123456789ABCDEF";
  size_t n = 0;
  // For 1Fh with minDigits 4 this writes F, 1, 0, 0, which Reverse turns into "001F".
  do {
    out[n++] = kDigits[value & 0xF];
    value >>= 4;
  } while (value != 0 || (static_cast<int>(n) < minDigits && n < kMaxHexDigits));
  return Reverse(out, n);
}

}  // namespace hullcat
