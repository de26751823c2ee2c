/*
 * Turns a run-time error code and address into a short text and writes it to the console. The
 * formatter sends each piece through a small writer into a buffer its caller owns, and the
 * category lookup supplies the words after the code.
 */
#include "shell/runtime_error_report.h"

#include "platform/host/console.h"
#include "util/digits.h"

namespace hullcat {

namespace {

constexpr char kReportLine[] =
    "Please report this problem, with what you were doing, to hullcat-bugs@example.org.";

// Appends to a fixed buffer without a terminating zero, so the text is usable only together with
// length().
class Writer {
 public:
  Writer(char* out, size_t capacity) : out_(out), capacity_(capacity) {}
  void Text(const char* s) {
    while (*s)
      Char(*s++);
  }
  void Char(char c) {
    // The other methods end up here, so this one check cuts off a text that is too long and keeps
    // length_ within capacity_.
    if (length_ < capacity_) out_[length_++] = c;
  }
  void Decimal(unsigned value) {
    char digits[kMaxDecimalDigits];
    Chars(digits, WriteDecimalDigits(value, digits));
  }
  // At least four upper-case hexadecimal digits.
  void Hex(uint32_t value) {
    char digits[kMaxHexDigits];
    Chars(digits, WriteHexDigits(value, 4, digits));
  }
  void Chars(const char* s, size_t count) {
    for (size_t i = 0; i < count; ++i)
      Char(s[i]);
  }
  size_t length() const { return length_; }

 private:
  char* out_;
  size_t capacity_;
  size_t length_ = 0;
};

}  // namespace

// Codes in the gaps, such as 107 to 149, give an empty text; the report then goes straight from
// the code to " - at ".
const char* RuntimeErrorCategory(int code) {
  if (code >= 1 && code <= 99) return " - DOS I/O";
  if (code == 100) return " - Disk Read";
  if (code == 101) return " - Disk Write";
  if (code >= 102 && code <= 105) return " - File Management";
  if (code == 106) return " - File Format";
  if (code >= 150 && code <= 199) return " - Fatal DOS I/O";
  if (code == 200) return " - Divide by 0";
  if (code == 201 || code == 202 || code == 204 || code == 210) return " - Program Bug";
  if (code == 203) return " - Out of Memory";
  if (code >= 205 && code <= 207) return " - Invalid FP operation";
  if (code == 208 || code == 209) return " - Overlay Management";
  return "";
}

size_t FormatRuntimeErrorReport(int code, uint32_t address, char* out, size_t capacity) {
  Writer w(out, capacity);
  w.Char('\r');
  w.Text("Unexpected Runtime Error ");
  w.Decimal(static_cast<unsigned>(code));
  w.Text(RuntimeErrorCategory(code));
  w.Text(" - at ");
  // Address 0x0012ABCD comes out as "0012:ABCD".
  w.Hex(address >> 16);
  w.Char(':');
  w.Hex(address & 0xFFFF);
  w.Char('\n');
  w.Text(kReportLine);
  w.Char('\n');
  return w.length();
}

void WriteRuntimeErrorReport(int code, uint32_t address) {
  // On the stack, and large enough: the longest report stays below 200 bytes.
  char report[256];
  size_t length = FormatRuntimeErrorReport(code, address, report, sizeof report);
  platform::ConsoleWriteRaw(report, length);
}

}  // namespace hullcat
