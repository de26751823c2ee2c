/*
 * Checks the parser that turns script text into a list of ScriptSteps, or into an error with a
 * line number and a message. The tables pair a script line with the step or message it must give,
 * and Key, Other and Shot build the expected steps. Parsing stops at the first bad line but keeps
 * the steps before it. ReadInputScript does the same for a file and has its own error for one it
 * can't read.
 */
#include "platform/headless/input_script.h"

#include <gtest/gtest.h>

#include "platform/input/keyboard_vector.h"
#include "platform/input/mouse_state.h"
#include "support/scratch_dir.h"

namespace hullcat::platform {
namespace {

using Kind = ScriptStep::Kind;

// Leaves kind at its default, so the table relies on a default ScriptStep being a key step.
ScriptStep Key(HostKey key, uint8_t flags = 0) {
  ScriptStep step;
  step.key = key;
  step.heldFlags = flags;
  return step;
}
// What the numbers mean depends on kind: first is the tick count of a wait, the button of a press
// or release, and the x of a click, whose button goes in the last field instead.
ScriptStep Other(Kind kind, int first = 0, int second = 0, int button = 0) {
  ScriptStep step;
  step.kind = kind;
  step.first = first;
  step.second = second;
  step.button = button;
  return step;
}
ScriptStep Shot(const char* path) {
  ScriptStep step;
  step.kind = Kind::kShot;
  step.path = path;
  return step;
}

TEST(ParseInputScript, EachKindOfLine) {
  struct Case {
    const char* line;
    ScriptStep step;
  };
  // Key names and commands match in any case, but a lone character keeps its case: "a" is the
  // plain key, "A" the same key with left Shift, and "*" is Shift with the 8 key. After a modifier
  // the letter's case no longer matters, so "Alt-I" and "alt-i" are equal. In "Alt--" the last
  // hyphen is the key itself. A click that names no button uses the left one.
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
      {"moveto 639 479", Other(Kind::kMoveTo, 639, 479)},
      {"click 10 20", Other(Kind::kClick, 10, 20, kMouseLeft)},
      {"Click 0 0 right", Other(Kind::kClick, 0, 0, kMouseRight)},
      {"click 5 6 middle", Other(Kind::kClick, 5, 6, kMouseMiddle)},
      {"shot out/a.png", Shot("out/a.png")},
      {"quit", Other(Kind::kQuit)},
  };
  for (const Case& c : cases) {
    ParsedScript script = ParseInputScript(c.line);
    ASSERT_FALSE(script.error.has_value()) << c.line << ": " << script.error->message;
    // Must stop the test when the list is empty, since steps[0] is read next.
    ASSERT_EQ(script.steps.size(), 1u) << c.line;
    EXPECT_EQ(script.steps[0], c.step) << c.line;
  }
}

TEST(ParseInputScript, BadLinesAreReportedWithTheirNumber) {
  struct Case {
    const char* line;
    const char* message;
  };
  // A missing number, one out of range and one with trailing characters all give the same message
  // for a command. 99999999999 doesn't fit in 32 bits and has to be refused, not wrapped into the
  // range.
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
      {"moveto 640 0", "moveto needs a point of the screen: x from 0 to 639, y from 0 to 479"},
      {"moveto 1", "moveto needs a point of the screen: x from 0 to 639, y from 0 to 479"},
      {"click 1 -1",
       "click needs a point of the screen: x from 0 to 639, y from 0 to 479, then "
       "left, right or middle"},
      {"click 1 1 thumb",
       "click needs a point of the screen: x from 0 to 639, y from 0 to 479, "
       "then left, right or middle"},
      {"shot", "shot needs one file name"},
      {"shot a b.png", "shot needs one file name"},
      {"quit now", "quit takes nothing after it"},
      {"type", "type needs a text"},
  };
  for (const Case& c : cases) {
    // The comment, the blank line and Enter put the tested line fourth. The first two count as
    // lines but give no step, so one step remains, and the Esc after the error adds none.
    ParsedScript script = ParseInputScript(std::string("# first\n\nEnter\n") + c.line + "\nEsc\n");
    ASSERT_TRUE(script.error.has_value()) << c.line;
    EXPECT_EQ(script.error->line, 4) << c.line;
    EXPECT_EQ(script.error->message, c.message) << c.line;
    EXPECT_EQ(script.steps.size(), 1u) << c.line;
  }
}

TEST(ParseInputScript, TypeGivesOneStepACharacter) {
  // The text is everything after "type " (UTF-8), inner blanks and all; "typed" is
  // not the command.
  ParsedScript script = ParseInputScript("type  5*3 é\nTYPE x\n");
  ASSERT_FALSE(script.error.has_value()) << script.error->message;
  std::u32string typed;
  for (const ScriptStep& step : script.steps) {
    EXPECT_EQ(step.kind, Kind::kCharacter);
    typed += static_cast<char32_t>(step.first);
  }
  // Only one blank separates the command from its text, so the second one after "type" is typed.
  // The final x comes from the second line, whose command is in capitals.
  EXPECT_EQ(typed, U" 5*3 éx");
  EXPECT_TRUE(ParseInputScript("typed").error.has_value());
}

TEST(ReadInputScript, ReadsAFileAndReportsOneThatIsMissing) {
  test::ScratchDir dir;
  // CR LF line ends and a last line without any line end must both parse, giving three steps.
  dir.Write("keys.txt", std::string("Enter\r\nwait 2\r\nEsc"));
  ParsedScript script = ReadInputScript(dir.File("keys.txt"));
  ASSERT_FALSE(script.error.has_value());
  EXPECT_EQ(script.steps.size(), 3u);

  script = ReadInputScript(dir.File("none.txt"));
  ASSERT_TRUE(script.error.has_value());
  // Script lines count from 1, so 0 says that the error belongs to the file and not to a line.
  EXPECT_EQ(script.error->line, 0);
  EXPECT_EQ(script.error->message, "can't read " + dir.File("none.txt"));
}

}  // namespace
}  // namespace hullcat::platform
