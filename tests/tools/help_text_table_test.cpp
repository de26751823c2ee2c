/*
 * Checks the parser of the help text source and the builder of the binary text table. The parser
 * tests start from one complete, valid source and replace a single piece of it, so that each
 * result or error comes from that piece alone.
 */
#include "lib/help_text_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hullfunc/basic_functions.h"
#include "util/bytes.h"

namespace hullcat::tools {
namespace {

// A complete source: every function with the text "Text <id>.".
std::string CompleteSource() {
  std::string source = "# help\n\n";
  for (int id = 0; id < kBasicFunctionCount; ++id) {
    source += "[" + std::to_string(id) + " " + BasicFunctionName(id) + "]\n";
    source += "Text " + std::to_string(id) + ".\n";
  }
  return source;
}

TEST(HelpTextSource, SectionsJoinTheirLines) {
  std::string source = CompleteSource();
  std::string heats = "[3 HeatsTo50]\nText 3.\n";
  // The indentation, trailing blanks, '\r', comment and empty line must all vanish, leaving one
  // space at the join. The literal is split after \xF8 because the F would otherwise be read as
  // another hex digit.
  source.replace(source.find(heats), heats.size(),
                 "[3 HeatsTo50]\r\n  Warms to 50\xF8"
                 "F,  \r\n# not this\n\n  then stops.  \n");
  std::vector<std::string> texts;
  std::string error;
  ASSERT_TRUE(ParseHelpTexts(source, texts, error)) << error;
  ASSERT_EQ(texts.size(), 41u);
  EXPECT_EQ(texts[0], "Text 0.");
  EXPECT_EQ(texts[3],
            "Warms to 50\xF8"
            "F, then stops.");
  EXPECT_EQ(texts[40], "Text 40.");
}

TEST(HelpTextSource, BrokenSourcesAreRefusedWithTheLine) {
  struct Case {
    std::string from, to;  // replaced in the complete source
    std::string error;
  };
  // Ids run from 0 to 40, so 41 is refused. The degree sign must be the single byte 248; its UTF-8
  // form fails at its first byte, 194.
  const Case cases[] = {
      {"[16 Cloak]", "[16 Cloaking]",
       "line 35: expected [<id> <name>] of a basic function: [16 Cloaking]"},
      {"[16 Cloak]", "[15 AdvancedCloak]", "line 35: a second section for function 15"},
      {"[16 Cloak]", "[41 Cloak]",
       "line 35: expected [<id> <name>] of a basic function: [41 Cloak]"},
      {"Text 16.\n", "", "no text for function 16 Cloak"},
      {"# help\n", "stray text\n", "line 1: text before the first section"},
      {"Text 5.",
       "Heats to 100\xC2\xB0"
       "F",
       "line 14: character 194 is not printable ASCII or the degree sign 248"},
      {"Text 5.", "tab\there",
       "line 14: character 9 is not printable ASCII or the degree sign 248"},
  };
  for (const Case& c : cases) {
    std::string source = CompleteSource();
    source.replace(source.find(c.from), c.from.size(), c.to);
    std::vector<std::string> texts;
    std::string error;
    EXPECT_FALSE(ParseHelpTexts(source, texts, error)) << c.to;
    EXPECT_EQ(error, c.error) << c.to;
  }
}

TEST(HelpTextTable, Layout) {
  Bytes table;
  std::string error;
  ASSERT_TRUE(BuildTextTable({"ab", "", "xyz"}, table, error));
  // Little-endian words: the count 3, then an offset and a length for each text. The header takes
  // 2 + 3 * 4 = 14 bytes, so "ab" is at 14 and "xyz" at 16; the empty text has length 0 and shares
  // offset 16.
  const Bytes expected{3, 0, 14, 0, 2, 0, 16, 0, 0, 0, 16, 0, 3, 0, 'a', 'b', 'x', 'y', 'z'};
  EXPECT_EQ(table, expected);
  EXPECT_FALSE(BuildTextTable({std::string(65000, 'x')}, table, error));
  EXPECT_NE(error.find("more than a resource holds"), std::string::npos);
}

}  // namespace
}  // namespace hullcat::tools
