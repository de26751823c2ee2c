/*
 * Checks the text written for a fatal runtime error: a first line with code, category and address,
 * then a line asking for a report. The formatter fills a caller's buffer and returns the length,
 * from which the tests build their strings. The category lookup is also tested by itself.
 */
#include "shell/runtime_error_report.h"

#include <gtest/gtest.h>

#include <string>

namespace hullcat {
namespace {

// Leaves out the newline; a report without one would come back whole.
std::string FirstLine(int code, uint32_t address) {
  char out[256];
  std::string report(out, FormatRuntimeErrorReport(code, address, out, sizeof out));
  return report.substr(0, report.find('\n'));
}

TEST(RuntimeErrorReport, LineHoldsCodeCategoryAndAddress) {
  // The upper 16 bits of the address come before the colon and the lower 16 after it, each padded
  // to four hex digits: 0x12345 becomes 0001:2345.
  EXPECT_EQ(FirstLine(200, 0x1A2B0C3D),
            "\rUnexpected Runtime Error 200 - Divide by 0 - at 1A2B:0C3D");
  EXPECT_EQ(FirstLine(107, 0x00010002), "\rUnexpected Runtime Error 107 - at 0001:0002");
  EXPECT_EQ(FirstLine(203, 0x12345),
            "\rUnexpected Runtime Error 203 - Out of Memory - at 0001:2345");
}

TEST(RuntimeErrorReport, Categories) {
  struct Case {
    int code;
    std::string text;
  };
  // Each text brings its own leading " - ", so a code without a category, such as 107, adds
  // nothing to the line.
  for (const Case& c : std::vector<Case>{{1, " - DOS I/O"},
                                         {99, " - DOS I/O"},
                                         {100, " - Disk Read"},
                                         {101, " - Disk Write"},
                                         {104, " - File Management"},
                                         {106, " - File Format"},
                                         {107, ""},
                                         {150, " - Fatal DOS I/O"},
                                         {202, " - Program Bug"},
                                         {206, " - Invalid FP operation"},
                                         {209, " - Overlay Management"},
                                         {210, " - Program Bug"},
                                         {211, ""},
                                         {216, ""},
                                         {0, ""}}) {
    EXPECT_EQ(RuntimeErrorCategory(c.code), c.text) << c.code;
  }
}

TEST(RuntimeErrorReport, SecondLineAsksForAReport) {
  char out[256];
  std::string report(out, FormatRuntimeErrorReport(216, 1, out, sizeof out));
  size_t firstEnd = report.find('\n');
  ASSERT_NE(firstEnd, std::string::npos);
  // Searching from the first newline on keeps a match in the first line from counting.
  EXPECT_NE(report.find("report", firstEnd), std::string::npos);
  EXPECT_EQ(report.back(), '\n');
}

}  // namespace
}  // namespace hullcat
