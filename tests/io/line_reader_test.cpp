/*
 * Checks how ReadLine splits a stream into lines and how the end of the input shows, then how the
 * file name functions report errors. ReadAll puts a text into a memory block and collects each
 * line with its end character and the global io.ioStatus, which the tests compare with the
 * expected list.
 */
#include "io/line_reader.h"

#include <gtest/gtest.h>

#include "io/io_state.h"
#include "io/resource_cache.h"
#include "support/resource_fixture.h"

namespace hullcat {
namespace {

// The end is the character that closed the line, or 0 when the input ran out; then the status is
// -1.
struct Line {
  std::string text;
  char end;
  int16_t status;
  bool operator==(const Line&) const = default;
};

// Found by GoogleTest through its name; the end is printed as a number because control characters
// would be unreadable.
void PrintTo(const Line& l, std::ostream* os) {
  *os << "{\"" << l.text << "\", " << int(l.end) << ", " << l.status << "}";
}

// Reads the whole text the way the program's loops do.
std::vector<Line> ReadAll(const std::string& bytes, char terminator = 10) {
  test::ResourceState state;
  MemHandle* h = NewHandle(kHandleRawResource, static_cast<uint16_t>(bytes.size()));
  std::copy(bytes.begin(), bytes.end(), h->data);
  MemoryBlockStream stream(h);
  LineReader reader;
  LineReader::Start(stream, reader);
  std::vector<Line> lines;
  // The line that sets the status is still stored, so "b\n" gives "b" and then an empty line with
  // -1.
  while (io.ioStatus == 0) {
    std::string text;
    char end = ReadLine(stream, text, reader, terminator);
    lines.push_back({text, end, io.ioStatus});
  }
  return lines;
}

TEST(LineReader, LineEndsAndEndOfFile) {
  struct Case {
    std::string bytes;
    std::vector<Line> lines;
  };
  // The text with \x1A is split in two literals because the b after it would count as another hex
  // digit. That character ends the input, so b is not read.
  for (const Case& c : std::vector<Case>{
           {"a\r\nb\n", {{"a", 10, 0}, {"b", 10, 0}, {"", 0, -1}}},
           {"a\nb\r", {{"a", 10, 0}, {"b", 0, -1}}},
           {"a\n\rb\n", {{"a", 10, 0}, {"b", 10, 0}, {"", 0, -1}}},
           {"ab", {{"ab", 0, -1}}},
           {std::string("a\x1A"
                        "b\n"),
            {{"a", 0, -1}}},
           {"", {{"", 0, -1}}},
       }) {
    EXPECT_EQ(ReadAll(c.bytes), c.lines) << testing::PrintToString(c.bytes);
  }
}

TEST(LineReader, TerminatorEndsALineLikeALineFeed) {
  EXPECT_EQ(ReadAll("a\fb\n", 12), (std::vector<Line>{{"a", 12, 0}, {"b", 10, 0}, {"", 0, -1}}));
}

TEST(LineReader, LongLinesAreCutAt255) {
  std::string bytes = std::string(300, 'x') + "\nnext\n";
  auto lines = ReadAll(bytes);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, std::string(255, 'x'));
  // The 45 characters past the limit are dropped, not returned as a line of their own.
  EXPECT_EQ(lines[1].text, "next");
}

TEST(FileNames, AttributesAndDeleteReportThroughIoStatus) {
  test::ScratchDir dir;
  dir.Write("a.txt", std::string("x"));
  EXPECT_NE(GetFileAttributes(dir.File("A.TXT")), 0);
  EXPECT_EQ(io.ioStatus, 0);
  EXPECT_EQ(GetFileAttributes(dir.File("b.txt")), 0);
  EXPECT_EQ(io.ioStatus, 2);
  EXPECT_EQ(DeleteFile(dir.File("a.txt")), 0);
  // The second delete finds no file and returns the same code that it leaves in io.ioStatus.
  EXPECT_EQ(DeleteFile(dir.File("a.txt")), 2);
  EXPECT_EQ(io.ioStatus, 2);
}

}  // namespace
}  // namespace hullcat
