// The manual in the text viewer, run as a user would: H on the main screen, page
// down, search, jump with a count, leave with ESC (and end the program with a second
// ESC); what the screen showed is read back from the text trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/hullcat_e2e.h"
#include "io/byte_stream.h"
#include "support/fresh_state.h"
#include "support/traced_text.h"
#include "viewer/text_document.h"
#include "viewer/text_search.h"

namespace hullcat::test {
namespace {

const std::string kManual = kBuildDir + "/hullcat.doc";

using Traced = TracedText;

class ViewerE2e : public FreshStateTest {
 protected:
  // The page with `top` as its first line, as the viewer draws it: the row and text
  // of each line that is not empty.
  std::vector<std::pair<int, std::string>> Page(int top) const {
    std::vector<std::pair<int, std::string>> rows;
    for (int row = 0; row < 27; ++row) {
      const std::string_view line = document.Line(top + row);
      if (!line.empty()) rows.emplace_back(16 * row, std::string(line.substr(0, 80)));
    }
    return rows;
  }
  // Whether the trace, from `at` on, holds the page drawn in full; `at` moves past it.
  bool Drawn(const std::vector<Traced>& trace, size_t& at, int top) const {
    for (const auto& [y, text] : Page(top)) {
      while (at < trace.size() && !(trace[at].font == 1 && trace[at].y == y && trace[at].x == 0 &&
                                    trace[at].text == text)) {
        ++at;
      }
      if (at == trace.size()) return false;
    }
    return true;
  }
  TextDocument document;
};

TEST_F(ViewerE2e, PageDownSearchJumpAndLeave) {
  ASSERT_TRUE(document.Allocate());
  ByteStream manual(ReadFileBytes(kManual));
  ASSERT_EQ(document.Load(manual), kLoadGoOn);
  const std::string key = "type-ahead";
  const int found = MarkMatches(document, key, 27);
  ASSERT_GT(found, 27);
  ASSERT_LT(found, document.lineCount() - 26);

  ScratchDir dir;
  dir.Write("input.txt",
            "H\n"
            "PgDn\n"
            "S\n"
            "type " +
                key +
                "\n"
                "Enter\n"
                "1\n"
                "2\n"
                "0\n"
                "G\n"
                "Esc\n"
                "Esc\n");
  RunOptions options;
  options.workingDirectory = dir.path();
  options.env = {{"HULLCAT_INPUT", "input.txt"},
                 {"HULLCAT_SEED", "1"},
                 {"HULLCAT_TRACE", dir.File("trace.txt")}};
  const RunResult result = RunHullcat({"/t"}, options);
  ASSERT_EQ(result.exitCode, 0) << result.out << result.err;

  const std::vector<Traced> trace = ReadTextTrace(dir.File("trace.txt"));
  size_t at = 0;
  EXPECT_TRUE(Drawn(trace, at, 1)) << "the first page";
  EXPECT_TRUE(Drawn(trace, at, 27)) << "PgDn";
  bool asked = false;
  for (; at < trace.size() && !asked; ++at)
    asked = trace[at].text == "Enter Search Text:";
  EXPECT_TRUE(asked);
  EXPECT_TRUE(Drawn(trace, at, found)) << "the search";
  EXPECT_TRUE(Drawn(trace, at, 120)) << "1 2 0 G";
  // ESC leaves the viewer for the main screen, which is drawn again.
  bool back = false;
  for (; at < trace.size() && !back; ++at)
    back = trace[at].text == "Choose a race:";
  EXPECT_TRUE(back);
}

}  // namespace
}  // namespace hullcat::test
