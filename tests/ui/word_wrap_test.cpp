// Word wrapping of message texts: where lines break, and that the count agrees
// with what is drawn.
#include "ui/dialogs/word_wrap.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include <string>
#include <vector>

#include "graphics/draw_state.h"
#include "graphics/text.h"
#include "graphics/text_trace.h"
#include "support/scratch_dir.h"
#include "support/small_screen.h"
#include "support/test_font.h"

namespace hullcat {
namespace {

// Letters and the space 1 pixel wide, 'W' 4 wide: widths count characters.
BitmapFont* NarrowFont() {
  // Only the glyphs the cases need are designed. With one pixel per letter a maxWidth of 5 reads
  // as five characters, and 'W' tests that widths and not characters are counted.
  test::TestFontDesign design;
  design.height = 2;
  for (char c = 'a'; c <= 'z'; ++c)
    design.glyphs[static_cast<uint8_t>(c)] = {{"#", "#"}};
  design.glyphs[' '] = {{".", "."}};
  design.glyphs['W'] = {{"####", "####"}};
  return test::LoadTestFont(test::MakeTestFont(design));
}

struct WrapCase {
  const char* name;
  std::string text;
  int maxWidth;
  std::vector<std::string> lines;  // as drawn, empty lines included
};

// In "aaa bbb ccc" with width 5, "aaa b" still fits and the next letter does not, so the line ends
// after the last space and keeps it. "aaaaaaa" has no space: the sixth letter is the first too
// many, yet it stays on the line, and one is left over.
const std::vector<WrapCase> kWrapCases = {
    {"fits", "abc de", 10, {"abc de"}},
    {"breaks after the last space", "aaa bbb ccc", 5, {"aaa ", "bbb ", "ccc"}},
    {"exactly the width stays", "aaaaa", 5, {"aaaaa"}},
    {"a long word breaks after the character too many", "aaaaaaa", 5, {"aaaaaa", "a"}},
    {"CR LF makes an empty line", "one\r\ntwo", 20, {"one", "", "two"}},
    {"a lone LF or CR breaks once", "a\nb\rc", 20, {"a", "b", "c"}},
    {"wide characters", "aW aW", 6, {"aW ", "aW"}},
    {"the part after the space moves on", "ab cdef", 5, {"ab ", "cdef"}},
};

class WordWrap : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallFont(0, NarrowFont());
    pen.currentFont = 0;
  }
  // The lines DrawWrapped draws, placed by their rows (10 pixels a line).
  std::vector<std::string> Drawn(const std::string& text, int maxWidth, int maxLines) {
    // DrawWrapped returns no lines, so they are read back from the text trace.
    SetTextTraceFile(dir.File("trace"));
    DrawWrapped(0, 0, 10, maxWidth, maxLines, text);
    SetTextTraceFile(std::nullopt);
    std::vector<std::string> lines;
    std::istringstream trace(test::ReadFileBytes(dir.File("trace")));
    // The file is removed after reading, so one case's lines cannot turn up in the next.
    std::remove(dir.File("trace").c_str());
    std::string line;
    while (std::getline(trace, line)) {
      std::istringstream fields(line);
      int x, y, font, color;
      fields >> x >> y >> font >> color;
      // This skips just the one blank after the colour, so spaces belonging to the text are kept.
      fields.get();
      std::string shown;
      std::getline(fields, shown);
      EXPECT_EQ(x, 0);
      // The row gives the line's index. Lines without a trace entry become empty strings: "one" at
      // y 0 and "two" at y 20 leave lines[1] empty.
      lines.resize(static_cast<size_t>(y / 10) + 1);
      lines[static_cast<size_t>(y / 10)] = shown;
    }
    return lines;
  }
  test::SmallScreen screen{64, 64};
  test::ScratchDir dir;
};

TEST_F(WordWrap, LinesBreakAtSpacesAndLineBreaks) {
  for (const WrapCase& c : kWrapCases) {
    std::vector<std::string> lines = Drawn(c.text, c.maxWidth, 99);
    // A trailing empty line draws nothing, so it is not in the trace.
    EXPECT_EQ(lines, c.lines) << c.name;
    // Callers can size a box by the count only if it agrees with the drawing, so both are checked
    // on the same text.
    EXPECT_EQ(CountWrappedLines(c.maxWidth, c.text), static_cast<int>(c.lines.size())) << c.name;
  }
}

TEST_F(WordWrap, NoMoreThanMaxLinesAreDrawn) {
  EXPECT_EQ(Drawn("aaa bbb ccc ddd", 5, 2), (std::vector<std::string>{"aaa ", "bbb "}));
  EXPECT_TRUE(Drawn("", 5, 2).empty());
  // Empty text counts as one line although nothing is drawn for it.
  EXPECT_EQ(CountWrappedLines(5, ""), 1);
}

TEST(MessageText, KeepsAtMost1024Characters) {
  MessageText text(std::string(1000, 'a'));
  text.Append(std::string(50, 'b'));
  EXPECT_EQ(text.view().size(), 1024u);
  // 1000 of the 1024 places are taken, so 24 of the 50 new characters fit and the rest are
  // dropped.
  EXPECT_EQ(text.view().substr(1000), std::string(24, 'b'));
  text.Append("c");
  EXPECT_EQ(text.view().size(), 1024u);
}

}  // namespace
}  // namespace hullcat
