// Decimal and hexadecimal digits written into a caller's buffer, without allocating:
// the fault handlers and the run-time error report use them where no heap can be
// trusted.
#pragma once

#include <cstddef>
#include <cstdint>

namespace hullcat {

constexpr size_t kMaxDecimalDigits = 10;  // 4294967295
constexpr size_t kMaxHexDigits = 8;

// The decimal digits of `value` ("0" for 0) into `out`, which holds at least
// kMaxDecimalDigits; gives their number.
size_t WriteDecimalDigits(uint32_t value, char* out);

// The upper-case hexadecimal digits of `value`, at least `minDigits` of them (at most
// kMaxHexDigits), into `out`, which holds at least kMaxHexDigits; gives their number.
size_t WriteHexDigits(uint32_t value, int minDigits, char* out);

}  // namespace hullcat
