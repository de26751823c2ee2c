/*
 * Checks the conversion of a lightly marked text source into a roff manual page: the title line,
 * the markup and the error messages. Body cuts off the header so that the markup cases compare
 * only what their own source produced.
 */
#include "lib/man_page.h"

#include <gtest/gtest.h>

#include <string>

namespace hullcat::tools {
namespace {

// The body of the page made from `source` (without the two header lines).
std::string Body(const std::string& source) {
  std::string roff, error;
  // EXPECT is used because ASSERT needs a function returning void; a failed build is recorded and
  // the test goes on.
  EXPECT_TRUE(BuildManPage(source, "hullcat", 6, "Hullcat 1.0", roff, error)) << error;
  size_t header = roff.find(".TH ");
  return roff.substr(roff.find('\n', header) + 1);
}

TEST(ManPage, HeaderNamesThePageAndItsVersion) {
  std::string roff, error;
  ASSERT_TRUE(BuildManPage("= name\nx\n", "hullcat", 6, "Hullcat 1.1.20", roff, error));
  EXPECT_NE(roff.find(".TH HULLCAT 6 \"\" \"Hullcat 1.1.20\" \"Games\"\n"), std::string::npos);
}

TEST(ManPage, MarksBecomeRoff) {
  struct Case {
    const char* source;
    const char* body;
  };
  // Several cases guard against false marks: the underscore inside *HULLCAT_VIDEO* stays literal,
  // and so does an asterisk with spaces around it. A leading dot or quote gets \& in front, since
  // roff would otherwise take the line as a request.
  const Case cases[] = {
      {"= name\nhullcat - a browser\n", ".SH NAME\nhullcat \\- a browser\n"},
      {"= s\n*bold* and _it_, *HULLCAT_VIDEO*\n",
       ".SH S\n\\fBbold\\fR and \\fIit\\fR, \\fBHULLCAT_VIDEO\\fR\n"},
      {"= s\none\n\ntwo\n", ".SH S\none\n.PP\ntwo\n"},
      {"= s\n: */w*\nForce it.\n", ".SH S\n.TP\n\\fB/w\\fR\nForce it.\n"},
      {"= s\n  hullcat \\game\n  more\nafter\n", ".SH S\n.nf\nhullcat \\egame\nmore\n.fi\nafter\n"},
      {"= s\n.starts with a dot\n'and a quote\n",
       ".SH S\n\\&.starts with a dot\n\\&'and a quote\n"},
      {"# comment\n= s\n# another\nx * y\n", ".SH S\nx * y\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Body(c.source), c.body) << c.source;
  }
}

TEST(ManPage, FaultsNameTheirLine) {
  struct Case {
    const char* source;
    const char* error;
  };
  const Case cases[] = {
      {"text first\n= s\n", "line 1: text before the first section"},
      {"= s\nok\n*open\n", "line 3: a mark is left open"},
  };
  for (const Case& c : cases) {
    std::string roff, error;
    EXPECT_FALSE(BuildManPage(c.source, "hullcat", 6, "x", roff, error)) << c.source;
    EXPECT_EQ(error, c.error) << c.source;
  }
}

}  // namespace
}  // namespace hullcat::tools
