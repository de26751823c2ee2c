// The manual as the build puts it beside the program: formatted for the viewer
// (80 columns of plain text, headings underlined with rows of the heading's
// length), and still naming every option and host setting the program has.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "io/byte_stream.h"
#include "shell/command_line.h"
#include "support/fresh_state.h"
#include "support/scratch_dir.h"
#include "viewer/text_document.h"

namespace hullcat {
namespace {

const std::string kManual = std::string(HULLCAT_BUILD_DIR) + "/hullcat.doc";

std::vector<std::string> ManualLines() {
  std::vector<std::string> lines;
  std::istringstream in(test::ReadFileBytes(kManual));
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

bool IsRule(const std::string& line) {
  return !line.empty() && (line[0] == '=' || line[0] == '-') &&
         line.find_first_not_of(line[0]) == std::string::npos;
}

class ManualTest : public test::FreshStateTest {};

TEST_F(ManualTest, IsPlainTextOfEightyColumnsWithUnderlinedHeadings) {
  const std::vector<std::string> lines = ManualLines();
  ASSERT_GT(lines.size(), 100u);
  int headings = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    EXPECT_LE(line.size(), 80u) << "line " << i + 1;
    for (unsigned char c : line)
      EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << "line " << i + 1 << " has byte " << int(c);
    EXPECT_TRUE(line.empty() || line.back() != ' ') << "line " << i + 1;
    if (!IsRule(line)) continue;
    ASSERT_GT(i, 0u);
    EXPECT_EQ(line.size(), lines[i - 1].size()) << "the rule under line " << i;
    EXPECT_FALSE(lines[i - 1].empty() || IsRule(lines[i - 1])) << "line " << i + 1;
    ++headings;
  }
  EXPECT_GT(headings, 10);

  // The viewer takes it whole: every rule becomes a mark.
  TextDocument document;
  ASSERT_TRUE(document.Allocate());
  ByteStream stream(test::ReadFileBytes(kManual));
  ASSERT_EQ(document.Load(stream), kLoadGoOn);
  EXPECT_EQ(document.lineCount(), static_cast<int>(lines.size()) - headings + 1);
  EXPECT_EQ(document.Mark(1), kHeadingLine);
}

TEST_F(ManualTest, NamesEveryOptionAndEveryHostSetting) {
  const std::string manual = test::ReadFileBytes(kManual);
  std::set<std::string> names;
  std::istringstream usage(HelpText());
  for (std::string line; std::getline(usage, line);) {
    if (line.size() > 2 && line[0] == '/') names.insert("    " + line.substr(0, 2) + " ");
    if (line.rfind("--", 0) == 0) names.insert("    " + line.substr(0, line.find(' ')) + " ");
  }
  const std::string call = "HostSetting(\"";
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(std::string(HULLCAT_SOURCE_DIR) + "/src")) {
    if (entry.path().extension() != ".cpp") continue;
    const std::string source = test::ReadFileBytes(entry.path().string());
    for (size_t at = source.find(call); at != std::string::npos; at = source.find(call, at + 1)) {
      const size_t start = at + call.size();
      names.insert("    " + source.substr(start, source.find('"', start) - start) + " ");
    }
  }
  EXPECT_GT(names.size(), 10u);
  for (const std::string& name : names)
    EXPECT_NE(manual.find(name), std::string::npos) << "the manual lacks" << name;
}

}  // namespace
}  // namespace hullcat
