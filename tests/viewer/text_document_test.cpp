// Loading a text for the viewer: lines, tabs, heading and underline rows, and the
// two ways loading stops early.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/byte_stream.h"
#include "io/memory.h"
#include "support/fresh_state.h"
#include "viewer/text_document.h"

namespace hullcat {
namespace {

// Feeds in-memory bytes through a ByteStream into a TextDocument and compares the result code,
// line count, texts and marks with what is expected. Every document must be allocated before it
// loads, and its lines are then read back by number, counted from 1. Shown folds text and mark
// into one string, so a table case can state both at once. Tab expansion is also tested directly
// on strings, without a document.
class TextDocumentTest : public test::FreshStateTest {};

// Each line as its text, with "=" after a heading and "_" after an underlined one.
std::vector<std::string> Shown(const TextDocument& document) {
  std::vector<std::string> lines;
  for (int n = 1; n <= document.lineCount(); ++n) {
    std::string line(document.Line(n));
    if (document.Mark(n) == kHeadingLine) line += "=";
    if (document.Mark(n) == kUnderlinedLine) line += "_";
    lines.push_back(line);
  }
  return lines;
}

TEST_F(TextDocumentTest, LinesAndMarksAsLoaded) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  };
  // A mark row is not kept as a line: it sets the mark of the line above, so "Title", "=====" and
  // "x" load as two lines. A final newline opens one more, empty line, hence the "" that ends many
  // cases.
  const Case cases[] = {
      {"a first row of = is text", "=====\nabc", {"=====", "abc"}},
      {"= row makes a heading", "Title\n=====\nx", {"Title=", "x"}},
      {"- row underlines", "Title\n-----\n", {"Title_", ""}},
      {"one = is enough", "T\n=\n", {"T=", ""}},
      {"rows of other signs stay", "T\n*****\n==-", {"T", "*****", "==-"}},
      {"a mark row's trailing spaces go", "T\n---  \n", {"T_", ""}},
      {"tab to the stop after 8", "a\tb", {"a       b"}},
      {"form feed ends a line", "a\fb\n", {"a", "b", ""}},
      {"trailing spaces go", "x   \r\ny \n", {"x", "y", ""}},
      {"an empty file is one empty line", "", {""}},
      {"a tab alone leaves nothing", "\t", {""}},
      {"Ctrl-Z ends the file",
       "a\x1A"
       "b",
       {"a"}},
      {"bytes are kept as they are", "\xB0\xC9\xCD\n", {"\xB0\xC9\xCD", ""}},
  };
  for (const Case& c : cases) {
    TextDocument document;
    ASSERT_TRUE(document.Allocate());
    ByteStream stream(c.bytes);
    EXPECT_EQ(document.Load(stream), kLoadGoOn) << c.name;
    EXPECT_EQ(Shown(document), c.lines) << c.name;
  }
}

TEST_F(TextDocumentTest, TabsGoToTheNextStopAfterAMultipleOfEight) {
  struct Case {
    std::string in, out;
  };
  // After 7 characters a tab is one space wide; after 8 it is a full eight, putting x in column
  // 17.
  const Case cases[] = {
      {"\tx", "        x"},
      {"1234567\tx", "1234567 x"},
      {"12345678\tx", "12345678        x"},
      {"a\t\tb", "a               b"},
      {"ab", "ab"},
  };
  for (const Case& c : cases) {
    std::string line = c.in;
    ExpandTabs(line);
    EXPECT_EQ(line, c.out) << c.in;
  }
  // Near the end of a full line the spaces push the tab out: 255 characters stay.
  std::string full = std::string(250, 'x') + "\tyyyy";
  // After 250 characters the tab needs six spaces to reach 256; only five fit, and the four y are
  // lost.
  ExpandTabs(full);
  EXPECT_EQ(full, std::string(250, 'x') + std::string(5, ' '));
}

TEST_F(TextDocumentTest, LongLinesKeep255Characters) {
  std::string line255;
  for (int i = 0; i < 255; ++i)
    line255 += static_cast<char>('A' + i % 26);
  TextDocument document;
  ASSERT_TRUE(document.Allocate());
  // The 45 characters beyond 255 are dropped, not carried into a new line, so the count stays 3.
  ByteStream stream(line255 + "\n" + std::string(300, 'z') + "\nend");
  ASSERT_EQ(document.Load(stream), kLoadGoOn);
  ASSERT_EQ(document.lineCount(), 3);
  EXPECT_EQ(document.Line(1), line255);
  EXPECT_EQ(document.Line(2), std::string(255, 'z'));
  EXPECT_EQ(document.Line(3), "end");
}

TEST_F(TextDocumentTest, TheLineAfterThe2000thStopsTheLoad) {
  std::string bytes;
  for (int i = 1; i <= 2001; ++i)
    bytes += "line " + std::to_string(i) + "\n";
  TextDocument document;
  ASSERT_TRUE(document.Allocate());
  ByteStream stream(bytes);
  EXPECT_EQ(document.Load(stream), kLoadTooManyLines);
  EXPECT_EQ(document.lineCount(), 2000);
  EXPECT_EQ(document.Line(2000), "line 2000");
  // A number past the count reads as an empty line.
  EXPECT_EQ(document.Line(2001), "");
}

TEST_F(TextDocumentTest, WithoutRoomForALineItIsCountedEmptyAndTheLoadStops) {
  TextDocument document;
  // Allocated before the limit is set, so that the tables do not use up the 12 bytes.
  ASSERT_TRUE(document.Allocate());
  // Room for the first two lines' copies only (each takes its length plus one).
  SetHeapLimit(HeapBytesInUse() + 12);
  ByteStream stream("abcde\n\nfghij\nklmno\npqrst\n");
  EXPECT_EQ(document.Load(stream), kLoadOutOfMemory);
  EXPECT_EQ(document.lineCount(), 4);
  EXPECT_EQ(document.Line(1), "abcde");
  EXPECT_EQ(document.Line(3), "fghij");
  EXPECT_EQ(document.Line(4), "");
  // Freed by hand because the document is still in scope when the heap is checked.
  document.Free();
  EXPECT_EQ(HeapBytesInUse(), 0u);
}

}  // namespace
}  // namespace hullcat
