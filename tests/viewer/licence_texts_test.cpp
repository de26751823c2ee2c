// Texts nobody here wrote: the licence texts every Debian system carries load,
// page, scroll sideways and search in the viewer without a fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "io/data_files.h"
#include "platform/host/dos_files.h"
#include "support/dialog_screen.h"
#include "support/fresh_state.h"
#include "support/scratch_dir.h"
#include "ui/event.h"
#include "viewer/text_document.h"
#include "viewer/text_viewer.h"

namespace hullcat {
namespace {

struct Licence {
  const char* path;
  int lines;         // as the viewer counts them: the file's lines and the empty last one
  const char* word;  // searched for
};

const Licence kLicences[] = {
    {"/usr/share/common-licenses/GPL-3", 675, "sublicensing"},
    {"/usr/share/common-licenses/Apache-2.0", 203, "patent litigation"},
};

// The first line holding the word in any case, found without the viewer.
std::string FirstLineWith(const std::string& path, std::string word) {
  auto lower = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
  };
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (lower(line).find(lower(word)) != std::string::npos) {
      while (!line.empty() && line.back() == ' ')
        line.pop_back();
      return line;
    }
  }
  return {};
}

class LicenceTexts : public test::FreshStateTest {};

TEST_F(LicenceTexts, LoadWithTheirLineCounts) {
  for (const Licence& licence : kLicences) {
    if (!std::ifstream(licence.path)) GTEST_SKIP() << licence.path << " is not installed";
    FileStream* stream = OpenFileStream(licence.path, platform::kOpenReadOnly);
    ASSERT_NE(stream, nullptr) << licence.path;
    TextDocument document;
    ASSERT_TRUE(document.Allocate());
    EXPECT_EQ(document.Load(*stream), kLoadGoOn) << licence.path;
    delete stream;
    EXPECT_EQ(document.lineCount(), licence.lines) << licence.path;
  }
}

TEST_F(LicenceTexts, PageScrollAndSearchInTheViewer) {
  for (const Licence& licence : kLicences) {
    if (!std::ifstream(licence.path)) GTEST_SKIP() << licence.path << " is not installed";
    for (bool colors256 : {true, false}) {
      test::DialogScreen screen(colors256);
      test::ScriptedDevices& keys = screen.devices();
      for (int i = 0; i < 30; ++i)
        keys.Key(kbPgDn);
      keys.Key(kbHome).Key('9').Key('0').Key(kbRight).Key(kbDown).Key(kbUp).Key(kbEnd);
      keys.Key('5').Key('0').Key('%').Key('S');
      for (const char* c = licence.word; *c != 0; ++c)
        keys.Key(static_cast<uint8_t>(*c));
      keys.Key(kbEnter).Key(kbEsc);
      ViewTextFile(licence.path);
      EXPECT_TRUE(keys.ScriptDone()) << licence.path;
      EXPECT_FALSE(keys.RanDry()) << licence.path;
      // The search shows the line of the first match at the top.
      const std::string hit = FirstLineWith(licence.path, licence.word);
      ASSERT_FALSE(hit.empty());
      std::string top;
      for (const test::TracedText& t : screen.TakeTrace())
        if (t.font == 1 && t.y == 0) top = t.text;
      EXPECT_EQ(top, hit) << licence.path;
    }
  }
}

}  // namespace
}  // namespace hullcat
