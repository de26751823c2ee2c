// The report written when the program ends because of a run-time error.
#pragma once

#include <cstddef>
#include <cstdint>

namespace hullcat {

// The category text of a run-time error code (" - Divide by 0" and so on), or an
// empty text.
const char* RuntimeErrorCategory(int code);

// Formats the report into `out` (at most `capacity` bytes) and gives its length:
// a CR, "Unexpected Runtime Error ", the code, the category, " - at ", the address
// as high:low groups of at least four hexadecimal digits, a line end, and a line
// asking the user to report the problem. Allocates nothing, so that it can run in a
// signal handler.
size_t FormatRuntimeErrorReport(int code, uint32_t address, char* out, size_t capacity);

// Writes the report to standard output.
void WriteRuntimeErrorReport(int code, uint32_t address);

}  // namespace hullcat
