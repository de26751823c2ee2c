#include "platform/headless/input_script.h"

#include <gtest/gtest.h>

#include "platform/input/keyboard_vector.h"
#include "platform/input/mouse_state.h"
#include "support/scratch_dir.h"

namespace hullcat::platform {
namespace {

using Kind = ScriptStep::Kind;

ScriptStep Key(HostKey key, uint8_t flags = 0) {
  return {Kind::kKey, key, flags, 0, 0};
}
ScriptStep Other(Kind kind, int first, int second = 0) {
  return {kind, HostKey::kEnter, 0, first, second};
}

TEST(ParseInputScript, EachKindOfLine) {
  struct Case {
    const char* line;
    ScriptStep step;
  };
  const Case cases[] = {
      {"Enter", Key(HostKey::kEnter)},
      {"esc", Key(HostKey::kEscape)},
      {"  Backspace\t", Key(HostKey::kBackspace)},
      {"Space", Key(HostKey::kSpace)},
      {"PgDn", Key(HostKey::kPageDown)},
      {"Down", Key(HostKey::kDown)},
      {"F10", Key(HostKey::kF10)},
      {"KP8", Key(HostKey::kPad8)},
      {"kp+", Key(HostKey::kPadPlus)},
      {"KPEnter", Key(HostKey::kPadEnter)},
      {"a", Key(HostKey::kA)},
      {"A", Key(HostKey::kA, kFlagLeftShift)},
      {"7", Key(HostKey::kDigit7)},
      {"*", Key(HostKey::kDigit8, kFlagLeftShift)},
      {"/", Key(HostKey::kSlash)},
      {"Alt-I", Key(HostKey::kI, kFlagAlt)},
      {"alt-i", Key(HostKey::kI, kFlagAlt)},
      {"Ctrl-H", Key(HostKey::kH, kFlagCtrl)},
      {"Shift-Tab", Key(HostKey::kTab, kFlagLeftShift)},
      {"Shift-a", Key(HostKey::kA, kFlagLeftShift)},
      {"Ctrl-Alt-Del", Key(HostKey::kDelete, kFlagCtrl | kFlagAlt)},
      {"Alt-5", Key(HostKey::kDigit5, kFlagAlt)},
      {"Alt--", Key(HostKey::kMinus, kFlagAlt)},
      {"-", Key(HostKey::kMinus)},
      {"wait 18", Other(Kind::kWait, 18)},
      {"move 10 -5", Other(Kind::kMove, 10, -5)},
      {"press left", Other(Kind::kPress, kMouseLeft)},
      {"release Right", Other(Kind::kRelease, kMouseRight)},
      {"press middle", Other(Kind::kPress, kMouseMiddle)},
      {"wheel -2", Other(Kind::kWheel, -2)},
  };
  for (const Case& c : cases) {
    ParsedScript script = ParseInputScript(c.line);
    ASSERT_FALSE(script.error.has_value()) << c.line << ": " << script.error->message;
    ASSERT_EQ(script.steps.size(), 1u) << c.line;
    EXPECT_EQ(script.steps[0], c.step) << c.line;
  }
}

TEST(ParseInputScript, BadLinesAreReportedWithTheirNumber) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"Foo", "unknown key 'Foo'"},
      {"Alt-", "unknown key 'Alt-'"},
      {"Hyper-a", "unknown key 'Hyper-a'"},
      {"a b", "one key per line: 'a ...'"},
      {"wait", "wait needs a number of ticks from 1 to 1000000"},
      {"wait 0", "wait needs a number of ticks from 1 to 1000000"},
      {"wait 3x", "wait needs a number of ticks from 1 to 1000000"},
      {"wait 99999999999", "wait needs a number of ticks from 1 to 1000000"},
      {"move 1", "move needs two distances from -10000 to 10000"},
      {"move 1 20000", "move needs two distances from -10000 to 10000"},
      {"press thumb", "press needs a button: left, right or middle"},
      {"wheel 0", "wheel needs a number of notches from -127 to 127, not 0"},
  };
  for (const Case& c : cases) {
    ParsedScript script = ParseInputScript(std::string("# first\n\nEnter\n") + c.line + "\nEsc\n");
    ASSERT_TRUE(script.error.has_value()) << c.line;
    EXPECT_EQ(script.error->line, 4) << c.line;
    EXPECT_EQ(script.error->message, c.message) << c.line;
    EXPECT_EQ(script.steps.size(), 1u) << c.line;
  }
}

TEST(ReadInputScript, ReadsAFileAndReportsOneThatIsMissing) {
  test::ScratchDir dir;
  dir.Write("keys.txt", std::string("Enter\r\nwait 2\r\nEsc"));
  ParsedScript script = ReadInputScript(dir.File("keys.txt"));
  ASSERT_FALSE(script.error.has_value());
  EXPECT_EQ(script.steps.size(), 3u);

  script = ReadInputScript(dir.File("none.txt"));
  ASSERT_TRUE(script.error.has_value());
  EXPECT_EQ(script.error->line, 0);
  EXPECT_EQ(script.error->message, "can't read " + dir.File("none.txt"));
}

}  // namespace
}  // namespace hullcat::platform
