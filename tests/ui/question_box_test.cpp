// The windowed question box: the answers by letter, Enter, Space, ESC and click,
// the width and the buttons after the number of answers, and no box without words.
#include "ui/dialogs/question_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/dialog_screen.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/widgets/button.h"
#include "ui/window_stack.h"

namespace hullcat {
namespace {

// Short text, two words: the box is 225 + 45 wide, from x 185; the buttons are
// (270 - 55) / 2 = 107, at most 85, so 75 wide at x 230 and 315, 40 above the
// bottom (1 line: bottom 290).
constexpr int kButtonY = 262;
constexpr int kYesX = 267, kNoX = 352;

TEST(QuestionBox, Answers) {
  struct Case {
    const char* labels;
    std::vector<int16_t> keys;
    int clickX;  // 0: no click
    int16_t answer;
  };
  const Case cases[] = {
      {"Yes No", {'y'}, 0, 1},
      {"Yes No", {'Y'}, 0, 1},
      {"Yes No", {'n'}, 0, 2},
      {"Yes No", {'N'}, 0, 2},
      {"Yes No", {kbEnter}, 0, 1},
      {"Yes No", {kbSpace}, 0, 1},
      {"Yes No", {kbEsc}, 0, 2},
      {"Yes No", {'x', kbF1, 'n'}, 0, 2},
      {"Yes No", {}, kYesX, 1},
      {"Yes No", {}, kNoX, 2},
      // Lower-case words answer to either case too.
      {"abort retry ignore", {'I'}, 0, 3},
      {"abort retry ignore", {'r'}, 0, 2},
      {"abort retry ignore", {kbEsc}, 0, 3},
  };
  for (const Case& c : cases) {
    test::DialogScreen screen;
    for (int16_t key : c.keys)
      screen.devices().Key(key);
    if (c.clickX != 0) {
      screen.devices().Mouse(c.clickX, kButtonY, 0).Mouse(c.clickX, kButtonY, mbLeft);
      screen.devices().Mouse(c.clickX, kButtonY, 0);
    }
    const std::string what = std::string(c.labels) + " key " +
                             (c.keys.empty() ? "-" : std::to_string(c.keys.back())) + " click " +
                             std::to_string(c.clickX);
    EXPECT_EQ(QuestionBox("Go on?", "Ask", c.labels), c.answer) << what;
    EXPECT_FALSE(screen.devices().RanDry()) << what;
    EXPECT_EQ(WindowCount(), 1) << what;
    EXPECT_EQ(screen.ui().CountOther(185, 185, 455, 290, 1), 0) << what;
  }
}

// A question with a default answer of its own: Enter and Space give it, letters,
// ESC and clicks keep their answers, and only its button has the dark outline.
TEST(QuestionBox, ADefaultAnswerTakesEnterAndSpaceAndIsOutlined) {
  struct Case {
    int16_t key;  // 0: a click at clickX
    int clickX;
    int16_t answer;
  };
  const Case cases[] = {
      {kbEnter, 0, 2}, {kbSpace, 0, 2}, {'y', 0, 1},  {'n', 0, 2},
      {kbEsc, 0, 2},   {0, kYesX, 1},   {0, kNoX, 2},
  };
  for (const Case& c : cases) {
    test::DialogScreen screen;
    if (c.key != 0) {
      screen.devices().Key(c.key);
    } else {
      screen.devices().Mouse(c.clickX, kButtonY, 0).Mouse(c.clickX, kButtonY, mbLeft);
      screen.devices().Mouse(c.clickX, kButtonY, 0);
    }
    EXPECT_EQ(QuestionBox("Go on?", "Ask", "Yes No", 2), c.answer)
        << "key " << c.key << " click " << c.clickX;
  }
  // The buttons: Yes at 230..305, No at 315..390, rows 250..275.
  const MessageText text("Go on?");
  test::DialogScreen screen;
  for (int16_t defaultAnswer : {0, 2}) {
    MessageWindow* window = MakeQuestionWindow(text, "Ask", {"Yes", "No"}, defaultAnswer);
    ASSERT_NE(window, nullptr);
    OpenWindow(window, true);
    const bool outlined = defaultAnswer == 2;
    EXPECT_EQ(screen.ui().CountOther(315, 250, 390, 250, 0) == 0, outlined) << defaultAnswer;
    EXPECT_EQ(screen.ui().CountOther(315, 250, 315, 275, 0) == 0, outlined) << defaultAnswer;
    EXPECT_NE(screen.ui().CountOther(230, 250, 305, 250, 0), 0) << defaultAnswer;
    CloseWindow(cwRepaint);
  }
}

TEST(QuestionBox, AskYesNoIsYes) {
  test::DialogScreen screen;
  screen.devices().Key('y').Key('n');
  EXPECT_TRUE(AskYesNo("Delete?", "Warning"));
  EXPECT_FALSE(AskYesNo("Delete?", "Warning"));
  EXPECT_TRUE(screen.Find("Warning"));
}

TEST(QuestionBox, AskYesNoDefaultNoTakesEnterAsNo) {
  test::DialogScreen screen;
  screen.devices().Key(kbEnter).Key(kbSpace).Key('y');
  EXPECT_FALSE(AskYesNoDefaultNo("Delete?", "Warning"));
  EXPECT_FALSE(AskYesNoDefaultNo("Delete?", "Warning"));
  EXPECT_TRUE(AskYesNoDefaultNo("Delete?", "Warning"));
}

TEST(QuestionBox, WithoutWordsNothingIsShown) {
  test::DialogScreen screen;
  screen.TakeTrace();
  EXPECT_EQ(QuestionBox("Text", "Title", "   "), 0);
  EXPECT_TRUE(screen.TakeTrace().empty());
  EXPECT_EQ(WindowCount(), 1);
}

TEST(QuestionBox, WidthAndButtonsFollowTheAnswers) {
  struct Case {
    const char* text;
    const char* labels;
    int windowWidth, buttonWidth, firstButtonLeft;
  };
  const Case cases[] = {
      // 6 words on a short text: 85 x 6 + 55 = 565, buttons (565 - 55) / 6 - 10.
      {"Pick one", "a b c d e f", 565 + 45, 75, 315 - 6 * 85 / 2},
      // 10 words: at most 590; (590 - 55) / 10 = 53.
      {"Pick one", "a b c d e f g h i j k", 590 + 45, 43, 315 - 10 * 53 / 2},
      // A long text makes the box 440 + 45 wide; buttons stay at most 85.
      {"This text is far too long to fit into a question box of the smallest size at all, "
       "by a wide margin",
       "Yes No", 440 + 45, 75, 315 - 85},
  };
  test::DialogScreen screen;
  for (const Case& c : cases) {
    const MessageText text(c.text);
    MessageWindow* window = MakeQuestionWindow(text, "T", SplitQuestionWords(c.labels));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->right - window->left, c.windowWidth) << c.labels;
    int16_t id = 1;
    for (View* v = window->first; v != nullptr; v = v->next, ++id) {
      auto* button = static_cast<Button*>(v);
      EXPECT_EQ(button->id, id) << c.labels;
      EXPECT_EQ(button->right - button->left, c.buttonWidth) << c.labels;
      EXPECT_EQ(button->top, window->bottom - 40) << c.labels;
      EXPECT_EQ(button->bottom - button->top, 25) << c.labels;
      EXPECT_EQ(button->left, c.firstButtonLeft + (id - 1) * (c.buttonWidth + 10)) << c.labels;
    }
    delete window;
  }
}

}  // namespace
}  // namespace hullcat
