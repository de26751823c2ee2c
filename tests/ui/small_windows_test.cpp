// The framework's fixed windows and the label: what they draw where.
#include <gtest/gtest.h>

#include <string>

#include "graphics/text_trace.h"
#include "support/scratch_dir.h"
#include "support/ui_screen.h"
#include "ui/frame_window.h"
#include "ui/ui_state.h"
#include "ui/wait_window.h"
#include "ui/widgets/label.h"
#include "ui/window_stack.h"

namespace hullcat {
namespace {

// The fixture loads the program's fonts and then turns on text tracing, so a test can check both
// the pixels drawn and the text calls written to the trace file.
class SmallWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    ui.LoadProgramFonts(std::string(HULLCAT_BUILD_DIR) + "/data/fonts");
    SetTextTraceFile(dir.File("trace"));
  }
  // Tracing is switched off before the file is read, so this is called after the last draw a test
  // wants to see.
  std::string Trace() {
    SetTextTraceFile(std::nullopt);
    return test::ReadFileBytes(dir.File("trace"));
  }
  test::UiScreen ui;
  test::ScratchDir dir;
};

TEST_F(SmallWindows, WaitBoxIsAPanelWithTheTextInItsMiddle) {
  ui.screen().Fill(4);
  auto* wait = new WaitWindow();
  OpenWindow(wait, true);
  // The check below drops the first two fields, x and y, and compares font 0, colour 15 and the
  // text.
  const std::string trace = Trace();
  // "Wait..." in colour 15, centred on (320, 295).
  ASSERT_EQ(trace.substr(trace.find(' ', trace.find(' ') + 1)), " 0 15 Wait...\n");
  // Pixels on and just outside the edges fix the panel at (270, 280)-(370, 310), whose middle is
  // (320, 295).
  EXPECT_EQ(ui.at(270, 280), 15);  // the panel's raised frame
  EXPECT_EQ(ui.at(370, 310), 0);
  EXPECT_EQ(ui.at(269, 280), 4);
  EXPECT_EQ(ui.at(371, 310), 4);
  CloseWindow(0);
}

TEST_F(SmallWindows, FrameWindowDrawsItsTitleThenItsInteriorThenItsChildren) {
  struct Framed : FrameWindow {
    Framed() : FrameWindow(100, 100, 300, 200, "Title", 97, 2) {}
    void DrawInterior() override { order += "interior "; }
    std::string order;
  };
  struct Child : View {
    // The child keeps a reference to the window's own string, so both log into one sequence and
    // their order can be compared.
    Child(std::string& log) : View(110, 150, 120, 160, 1), order(log) {}
    void Draw() override { order += "child"; }
    std::string& order;
  };
  auto* window = new Framed();
  Insert(window, new Child(window->order));
  OpenWindow(window, true);
  EXPECT_EQ(window->order, "interior child");
  EXPECT_NE(Trace().find(" 15 Title\n"), std::string::npos);
  EXPECT_EQ(ui.at(150, 130), 2);  // the client fill
  CloseWindow(0);
}

TEST_F(SmallWindows, LabelIsShortenedToItsWidth) {
  Label label(50, 60, 90, "A long label text", kLabelListFont);
  EXPECT_EQ(label.bottom, 70);
  label.Draw();
  const std::string trace = Trace();
  EXPECT_EQ(trace.rfind("50 60 3 0 ", 0), 0u) << trace;
  // The prefix "50 60 3 0 " is 10 characters long, and the 11 also takes off the closing line
  // feed.
  const std::string shown = trace.substr(10, trace.size() - 11);
  EXPECT_LT(shown.size(), std::string("A long label text").size());
  EXPECT_EQ(std::string("A long label text").rfind(shown, 0), 0u);
}

}  // namespace
}  // namespace hullcat
