// The manual as the build puts it beside the program: formatted for the viewer
// (80 columns of plain text, headings underlined with rows of the heading's
// length), naming every option, and leaving the host settings to the README and
// the manual page.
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

// Every option the program takes, in the manual.
TEST_F(ManualTest, NamesEveryOption) {
  const std::string manual = test::ReadFileBytes(kManual);
  std::set<std::string> options;
  std::istringstream usage(UsageText("?"));
  for (std::string line; std::getline(usage, line);)
    if (line.size() > 2 && line[0] == '/') options.insert("    " + line.substr(0, 2) + " ");
  EXPECT_GT(options.size(), 5u);
  for (const std::string& option : options)
    EXPECT_NE(manual.find(option), std::string::npos) << "the manual lacks" << option;
}

// The host settings (the environment variables the program reads) are for tests
// and developers: the README and the manual page name each of them, the player's
// manual none.
TEST_F(ManualTest, TheHostSettingsAreInTheReadmeAndTheManPageNotInTheManual) {
  const std::string manual = test::ReadFileBytes(kManual);
  const std::string readme = test::ReadFileBytes(std::string(HULLCAT_SOURCE_DIR) + "/README.md");
  const std::string manPage =
      test::ReadFileBytes(std::string(HULLCAT_SOURCE_DIR) + "/data/man/hullcat.6.txt");
  std::set<std::string> settings;
  const std::string call = "HostSetting(\"";
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(std::string(HULLCAT_SOURCE_DIR) + "/src")) {
    if (entry.path().extension() != ".cpp") continue;
    const std::string source = test::ReadFileBytes(entry.path().string());
    for (size_t at = source.find(call); at != std::string::npos; at = source.find(call, at + 1)) {
      const size_t start = at + call.size();
      settings.insert(source.substr(start, source.find('"', start) - start));
    }
  }
  EXPECT_GT(settings.size(), 5u);
  for (const std::string& name : settings) {
    EXPECT_NE(readme.find("| `" + name + "` |"), std::string::npos) << "the README lacks " << name;
    EXPECT_NE(manPage.find(": *" + name + "*"), std::string::npos)
        << "the manual page lacks " << name;
    EXPECT_EQ(manual.find(name), std::string::npos) << "the player's manual names " << name;
  }
}

}  // namespace
}  // namespace hullcat
