// The viewer's search: match columns without regard to case, the line it shows
// (wrapping to the first match when none is at or after the top line), the next
// match, and the sideways move that brings a match onto the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/byte_stream.h"
#include "support/fresh_state.h"
#include "viewer/text_search.h"

namespace hullcat {
namespace {

class TextSearchTest : public test::FreshStateTest {
 protected:
  void Load(const std::string& bytes) {
    ASSERT_TRUE(document.Allocate());
    ByteStream stream(bytes);
    document.Load(stream);
  }
  std::vector<int> Columns() const {
    std::vector<int> columns;
    for (int n = 1; n <= document.lineCount(); ++n)
      columns.push_back(document.MatchColumn(n));
    return columns;
  }
  TextDocument document;
};

TEST_F(TextSearchTest, EveryLineGetsTheColumnOfItsFirstMatch) {
  Load("xxABC abc\n\nnothing\nabcabc\n  aBc");
  EXPECT_EQ(MarkMatches(document, "abc", 1), 1);
  EXPECT_EQ(Columns(), (std::vector<int>{3, 0, 0, 1, 3}));
  // A new search clears the old marks.
  EXPECT_EQ(MarkMatches(document, "nothing", 1), 3);
  EXPECT_EQ(Columns(), (std::vector<int>{0, 0, 1, 0, 0}));
}

TEST_F(TextSearchTest, TheLineShownIsTheFirstMatchFromTheTopLineElseTheFirstOfAll) {
  Load("abc\nx\nabc\nx\nx\nx\nabc\nx");
  struct Case {
    const char* key;
    int topLine, shown;
  };
  const Case cases[] = {
      {"abc", 1, 1}, {"abc", 2, 3}, {"abc", 3, 3},
      {"abc", 4, 7}, {"ABC", 8, 1},  // only matches above: wraps to the first
      {"zzz", 1, 0}, {"", 1, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MarkMatches(document, c.key, c.topLine), c.shown) << c.key << " from " << c.topLine;
}

TEST_F(TextSearchTest, TheNextMatchIsBelowTheTopLine) {
  Load("abc\nx\nabc\nx");
  MarkMatches(document, "abc", 1);
  EXPECT_EQ(NextMatchLine(document, 1), 3);
  EXPECT_EQ(NextMatchLine(document, 0), 1);
  EXPECT_EQ(NextMatchLine(document, 3), 0);
}

TEST_F(TextSearchTest, ARepeatedSearchGoesOnAfterTheLineItFoundAndWraps) {
  Load("abc\nx\nabc\nx\nabc");
  struct Case {
    int found, shown;
  };
  const Case cases[] = {{1, 3}, {3, 5}, {5, 1}, {2, 3}};
  for (const Case& c : cases)
    EXPECT_EQ(MarkMatchesAfter(document, "ABC", c.found), c.shown) << "after " << c.found;
  EXPECT_EQ(MarkMatchesAfter(document, "zzz", 1), 0);
  EXPECT_EQ(Columns(), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST_F(TextSearchTest, TheViewMovesSidewaysOnlyAsFarAsAMatchNeeds) {
  struct Case {
    int leftColumn, matchColumn, column;
  };
  const Case cases[] = {
      {0, 1, 0},    {0, 80, 0},   {0, 81, 1},  {0, 200, 120},
      {50, 51, 50}, {50, 50, 49}, {100, 3, 2}, {170, 255, 175},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColumnShowingMatch(c.leftColumn, c.matchColumn), c.column)
        << c.leftColumn << " " << c.matchColumn;
  }
}

}  // namespace
}  // namespace hullcat
