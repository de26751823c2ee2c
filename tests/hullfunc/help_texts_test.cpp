// The help texts the build puts into HULLCAT.RES, read back as the ship-function
// screen reads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hullfunc/basic_functions.h"
#include "hullfunc/function_texts.h"
#include "io/io_state.h"
#include "io/resource_cache.h"
#include "io/resource_catalogue.h"
#include "io/resource_file.h"
#include "platform/host/dos_files.h"
#include "support/hull_function_fixture.h"
#include "support/resource_fixture.h"
#include "util/bytes.h"

namespace hullcat {
namespace {

// The description pane: 386 pixels wide, 12 lines; characters counted as 8 pixels.
constexpr size_t kPaneColumns = 386 / 8;
constexpr size_t kPaneLines = 12;

// Lines of a text word-wrapped into the pane; CR starts a new line.
std::vector<std::string> Wrap(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    size_t end = text.find(kLineBreak, start);
    std::string paragraph = text.substr(start, end == std::string::npos ? end : end - start);
    std::string line;
    size_t pos = 0;
    bool any = false;
    while (pos <= paragraph.size()) {
      size_t space = paragraph.find(' ', pos);
      std::string word = paragraph.substr(pos, space == std::string::npos ? space : space - pos);
      pos = space == std::string::npos ? paragraph.size() + 1 : space + 1;
      if (word.empty()) continue;
      if (!line.empty() && line.size() + 1 + word.size() > kPaneColumns) {
        lines.push_back(line);
        line.clear();
      }
      line += (line.empty() ? "" : " ") + word;
      any = true;
    }
    if (any || line.empty()) lines.push_back(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

TEST(BuiltHelpTexts, EveryFunctionHasATextThatFitsThePane) {
  test::ResourceState state;
  io.theResources =
      ResourceFile::Open(new FileStream(HULLCAT_BUILD_DIR "/HULLCAT.RES", platform::kOpenReadOnly));
  ASSERT_NE(io.theResources, nullptr);
  MemHandle* help = LoadRawResource(kResourceFunctionHelp);
  ASSERT_NE(help, nullptr);
  ASSERT_GE(help->size, 2);
  EXPECT_EQ(ReadU16(help->data), kBasicFunctionCount);

  // The most the facts above the help can take: players and levels restricted, a
  // racial assignment, and a damage level that has broken the function.
  test::HullFunctionFixture store(1);
  for (const char* option : {"damagelevelforanticloakfail", "damagelevelforterraformfail",
                             "damagelevelforhyperjumpfail", "damagelevelforchunnelfail"}) {
    test::SetPHostOption(option, 50);
  }
  for (int id = 0; id < kBasicFunctionCount; ++id) {
    LongText facts = FunctionDetailText(FunctionEntry{static_cast<uint16_t>(id), 0x0014, 0x0206, 3},
                                        60, nullptr, 0);
    LongText all = FunctionDetailText(FunctionEntry{static_cast<uint16_t>(id), 0x0014, 0x0206, 3},
                                      60, help->data, help->size);
    std::string helpText = all.text.substr(facts.text.size());
    EXPECT_FALSE(helpText.empty()) << BasicFunctionName(id);
    EXPECT_EQ(helpText.find(kLineBreak), std::string::npos) << BasicFunctionName(id);
    std::vector<std::string> lines = Wrap(all.text);
    EXPECT_LE(lines.size(), kPaneLines) << BasicFunctionName(id) << ": " << helpText;
    for (const std::string& line : lines) {
      EXPECT_LE(line.size(), kPaneColumns) << BasicFunctionName(id) << ": " << line;
    }
  }
  UnlockHandle(help);
}

}  // namespace
}  // namespace hullcat
