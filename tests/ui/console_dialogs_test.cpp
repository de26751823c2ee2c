/*
 * Runs the text-mode dialogs with scripted keys and compares what they print and return.
 * ConsoleInput supplies the keys and CaptureStdout collects the output, so a test sets up the
 * input first and then calls the dialog inside the capture. Message boxes, questions and line
 * input are covered, together with the out-of-memory report that reaches the console through the
 * memory guard. QuestionBox and AskYesNo are called directly too, and here they print the same
 * kind of prompt as ConsoleQuestionBox.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/memory_guard.h"
#include "support/console_input.h"
#include "support/test_exit.h"
#include "ui/dialogs/console_dialogs.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/question_box.h"

namespace hullcat {
namespace {

using test::CaptureStdout;
using test::ConsoleInput;

TEST(ConsoleDialogs, MessageBoxWritesTitleAndText) {
  struct Case {
    std::string text, title, expected;
  };
  // The line end after the text is added whatever the text ends with, so "two\r" gives "two\r\n"
  // and one more "\n". An empty title becomes "Error", and a long one is cut to 63 characters.
  for (const Case& c : std::vector<Case>{
           {"Disk full", "Warning", "Warning: Disk full\n"},
           {"Oops", "", "Error: Oops\n"},
           // A lone CR gets a line end; a CR LF pair is left alone.
           {"one\rtwo", "T", "T: one\r\ntwo\n"},
           {"one\r\ntwo\r", "T", "T: one\r\ntwo\r\n\n"},
           {"x", std::string(70, 't'), std::string(63, 't') + ": x\n"},
       }) {
    EXPECT_EQ(CaptureStdout([&] { ConsoleMessageBox(c.text, c.title); }), c.expected) << c.text;
  }
}

TEST(ConsoleDialogs, OutOfMemoryIsReportedByTheMemoryGuard) {
  // Nothing can give a block of this size, so the guard reports.
  SetOutOfMemoryReport(ShowOutOfMemory);
  std::string out = CaptureStdout([] { EXPECT_FALSE(EnsureMemory(70000, kFailWithMessage)); });
  EXPECT_EQ(out, "Error: Out of memory\n");
  // The report hook is global, so it is taken out again for the tests that follow.
  SetOutOfMemoryReport(nullptr);
}

TEST(ConsoleDialogs, QuestionBoxAnswers) {
  struct Case {
    std::string labels, keys;
    int answer;
    std::string echoed;  // what follows the prompt
  };
  // Answers count the words from 1, and 0 is left for a question without words. Enter takes the
  // first word. ESC stands for the letter of the last word, which is then looked up from the
  // front: in "Yes Yup" it becomes Y and finds word 1.
  for (const Case& c : std::vector<Case>{
           {"Yes No", "y", 1, "Y\n"},
           {"Yes No", "Y", 1, "Y\n"},
           {"Yes No", "n", 2, "N\n"},
           {"Yes No", "N", 2, "N\n"},
           {"Yes No", "\n", 1, "Y\n"},
           {"Yes No", "\x1b", 2, "N\n"},
           // Other keys are ignored; the end of the input counts as ESC.
           {"Yes No", "qx1 n", 2, "N\n"},
           {"Yes No", "", 2, "N\n"},
           {"Yes No", "zz", 2, "N\n"},
           {"  Abort   Retry Ignore ", "i", 3, "I\n"},
           // The first word with the letter wins, also for ESC.
           {"Yes Yup", "\x1b", 1, "Y\n"},
       }) {
    ConsoleInput input(c.keys);
    int answer = -1;
    std::string out =
        CaptureStdout([&] { answer = ConsoleQuestionBox("Go on?", "Ask", c.labels); });
    EXPECT_EQ(answer, c.answer) << c.labels << " / " << c.keys;
    // The prompt ends at the first ") ", which closes the list of letters, so only the echo is
    // left to compare.
    std::string prompt = out.substr(0, out.find(") ") + 2);
    EXPECT_EQ(out.substr(prompt.size()), c.echoed) << c.labels << " / " << c.keys;
  }
}

TEST(ConsoleDialogs, ADefaultAnswerTakesEnter) {
  struct Case {
    std::string keys;
    int answer;
  };
  // With 2 as the default, Enter answers 2 where it gave 1 before; a letter still picks its own
  // word.
  for (const Case& c : std::vector<Case>{{"\n", 2}, {"y", 1}, {"\x1b", 2}}) {
    ConsoleInput input(c.keys);
    int answer = -1;
    CaptureStdout([&] { answer = ConsoleQuestionBox("Go on?", "Ask", "Yes No", 2); });
    EXPECT_EQ(answer, c.answer) << c.keys;
  }
}

TEST(ConsoleDialogs, QuestionBoxPrompt) {
  ConsoleInput input("n");
  std::string out = CaptureStdout([] { EXPECT_FALSE(AskYesNo("Delete?\rReally?", "Warning")); });
  EXPECT_EQ(out, "Warning: Delete?\r\nReally? (Y/N) N\n");

  ConsoleInput more("c");
  // The prompt shows the letters as the labels have them, but the echo is a capital: "c" is
  // answered with "C".
  out = CaptureStdout([] { EXPECT_EQ(QuestionBox("Pick", "Q", "abc bcd cde"), 3); });
  EXPECT_EQ(out, "Q: Pick (a/b/c) C\n");
}

TEST(ConsoleDialogs, QuestionBoxWithoutWordsShowsNothing) {
  std::string out = CaptureStdout([] { EXPECT_EQ(QuestionBox("Text", "Title", "   "), 0); });
  EXPECT_EQ(out, "");
}

TEST(ConsoleDialogs, ConsoleReadLine) {
  struct Case {
    std::string start, keys;
    size_t maxLength;
    uint16_t flags;
    bool result;
    std::string text;
  };
  // Typing goes on from the starting text: "abc" with two backspaces and an x gives "ax", and \x19
  // empties the line. Characters beyond the maximum length are dropped, and Enter still accepts
  // the rest. The literal with \x02 is split because a following b would be read as part of the
  // hex code.
  for (const Case& c : std::vector<Case>{
           {"", "abc\n", 10, 0, true, "abc"},
           {"ab", "c\n", 10, 0, true, "abc"},
           {"abc", "\b\bx\n", 10, 0, true, "ax"},
           {"abc", "\x19xy\n", 10, 0, true, "xy"},
           {"", "abcdef\n", 3, 0, true, "abc"},
           {"", "1a2b\n", 10, kInputDigitsOnly, true, "12"},
           // ESC, and the end of the input, keep the text as it was.
           {"old", "\bnew\x1b", 10, 0, false, "old"},
           {"old", "xyz", 10, 0, false, "old"},
           // Control characters other than the editing keys are ignored.
           {"",
            "a\x01\x02"
            "b\n",
            10, 0, true, "ab"},
       }) {
    ConsoleInput input(c.keys);
    std::string text = c.start;
    // Starting from the opposite of the expected result makes the check fail if the call never
    // sets it.
    bool result = !c.result;
    CaptureStdout([&] { result = ConsoleReadLine(text, c.maxLength, c.flags); });
    EXPECT_EQ(result, c.result) << c.start << " / " << c.keys;
    EXPECT_EQ(text, c.text) << c.start << " / " << c.keys;
  }
}

TEST(ConsoleDialogs, ConsoleReadLineEchoes) {
  ConsoleInput input("ab\bc\n");
  std::string text = "x";
  std::string out = CaptureStdout([&] { ConsoleReadLine(text, 10, 0); });
  // The starting "x" is printed first. The backspace steps back, overwrites the b with a space and
  // steps back again, so the c lands in its place.
  EXPECT_EQ(out, "xab\b \bc\n");
}

}  // namespace
}  // namespace hullcat
