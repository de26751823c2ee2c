// The scroll bar: disabled when everything fits, the thumb for a few counts, the
// arrows moving the list by one row; and the band scrolling of the text viewer.
#include <gtest/gtest.h>

#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/graphics_driver.h"
#include "graphics/graphics_state.h"
#include "graphics/vesa_driver.h"
#include "graphics/vesa_probe.h"
#include "graphics/vga16_driver.h"
#include "platform/video/vbe_bios.h"
#include "platform/video/video_adapter.h"
#include "platform/video/video_memory.h"
#include "support/test_events.h"
#include "support/ui_screen.h"
#include "ui/event_queue.h"
#include "ui/ui_state.h"
#include "ui/widgets/button_face.h"
#include "ui/widgets/list_box.h"
#include "ui/widgets/scroll_band.h"
#include "ui/widgets/scroll_bar.h"
#include "ui/window_stack.h"

namespace hullcat {
namespace {

using test::Mouse;

class PlainList : public ListBox {
 public:
  PlainList(int rows, int items) : ListBox(100, 100, 300, 100 + 16 * rows, 5) {
    count = static_cast<int16_t>(items);
  }
  void DrawRows(int, int) override {}
};

class ScrollBarTest : public ::testing::Test {
 protected:
  // A list and its bar (310, 100)-(330, 299) in a window on the stack.
  void Open(int rows, int items) {
    window = new Window(0, 0, 639, 479, 0);
    list = new PlainList(rows, items);
    bar = new ScrollBar(310, 100, 330, 299, static_cast<int16_t>(rows), list);
    Insert(window, list);
    Insert(window, bar);
    MakeCurrent(list, window);
    ui.screen().Fill(9);
    OpenWindow(window, false);
    DrawView(bar);
    ClearEventQueue();
  }
  void TearDown() override {
    if (window != nullptr) CloseWindow(0);
  }
  test::UiScreen ui;
  Window* window = nullptr;
  PlainList* list = nullptr;
  ScrollBar* bar = nullptr;
};

TEST_F(ScrollBarTest, ABarWhoseItemsAllFitIsNotDrawnAndIgnoresClicks) {
  Open(12, 12);
  EXPECT_TRUE(bar->state & sfDisabled);
  EXPECT_EQ(bar->id, 5);
  EXPECT_EQ(ui.CountOther(310, 100, 330, 299, 9), 0);
  EXPECT_FALSE(bar->HandleEvent(Mouse(320, 110, mbLeft), 0));
  EXPECT_FALSE(bar->HandleEvent(Mouse(320, 110, 0), 0));
  EXPECT_EQ(list->topItem, 1);
}

// Track rows 122..277; the thumb runs from 122 + 155 (first - 1) / count to
// 122 + 155 (first - 1 + rows) / count.
TEST_F(ScrollBarTest, ThumbPositions) {
  struct Case {
    int rows, items, top;
    int t1, t2;
  };
  const Case cases[] = {
      {10, 30, 1, 122, 173},   {10, 30, 21, 225, 277},
      {10, 30, 25, 225, 277},  // no further than the last page
      {10, 100, 46, 191, 207}, {10, 11, 2, 136, 277},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.items) + " items from " + std::to_string(c.top));
    Open(c.rows, c.items);
    list->topItem = static_cast<int16_t>(c.top);
    bar->DrawTrack();
    // The thumb's light top edge and dark bottom edge (256 colours), the dithered
    // track beside it.
    EXPECT_EQ(ui.at(315, c.t1), 59);
    EXPECT_EQ(ui.at(315, c.t2), 52);
    auto dithered = [&](int y) { return ui.at(315, y) == 0 || ui.at(315, y) == 8; };
    if (c.t1 > 122) {
      EXPECT_TRUE(dithered(c.t1 - 1));
      EXPECT_TRUE(dithered(122));
    }
    if (c.t2 < 277) {
      EXPECT_TRUE(dithered(c.t2 + 1));
      EXPECT_TRUE(dithered(277));
    }
    if (c.t2 - c.t1 > 2) {
      const uint8_t inside = ui.at(315, c.t1 + 1);
      EXPECT_TRUE(inside == 1 || inside == 6) << int(inside);
    }
    EXPECT_EQ(ui.at(311, 121), 15);  // the track's raised frame
    EXPECT_EQ(ui.at(329, 278), 0);
    CloseWindow(0);
    window = nullptr;
  }
}

TEST(ScrollBarThumb, In16ColoursHasARaisedFrame) {
  test::UiScreen ui16(false);
  PlainList l(10, 30);
  ScrollBar b(310, 100, 330, 299, 10, &l);
  b.DrawTrack();
  EXPECT_EQ(ui16.at(315, 122), 15);
  EXPECT_EQ(ui16.at(315, 173), 0);
}

TEST_F(ScrollBarTest, ArrowsMoveTheListByOneRowOnTheRelease) {
  Open(10, 30);
  list->current = list->topItem = 5;
  // Down arrow: rows 279..299.
  EXPECT_TRUE(bar->HandleEvent(Mouse(320, 290, mbLeft), 0));
  EXPECT_TRUE(bar->downState & bfPressed);
  EXPECT_EQ(list->topItem, 5);
  EXPECT_TRUE(bar->HandleEvent(Mouse(320, 290, 0), 0));
  EXPECT_FALSE(bar->downState & bfPressed);
  EXPECT_EQ(list->current, 15);
  EXPECT_EQ(list->topItem, 6);
  // Up arrow: rows 100..120.
  bar->HandleEvent(Mouse(320, 105, mbLeft), 0);
  bar->HandleEvent(Mouse(320, 105, 0), 0);
  EXPECT_EQ(list->current, 5);
  EXPECT_EQ(list->topItem, 5);
  // Pressed on an arrow, released on the track: nothing.
  bar->HandleEvent(Mouse(320, 105, mbLeft), 0);
  EXPECT_TRUE(bar->HandleEvent(Mouse(320, 200, 0), 0));
  EXPECT_FALSE(bar->upState & bfPressed);
  EXPECT_EQ(list->topItem, 5);
  EXPECT_FALSE(bar->HandleEvent(Mouse(400, 105, 0), 0));
}

TEST_F(ScrollBarTest, RedrawsItsTrackWhenTheListScrolls) {
  Open(10, 30);
  list->SetCurrent(25, 1);
  EXPECT_EQ(list->topItem, 16);
  Event e;
  while (TakeQueuedEvent(e))
    window->HandleEvent(e, 0);
  // 122 + 155 * 15 / 30 = 199
  EXPECT_EQ(ui.at(315, 199), 59);
}

TEST(ScrollBand, MovesExactly16RowsInBothModes) {
  struct Case {
    bool colors256;
    int firstColumn, lastColumn;  // of the band x = 10, width = 20
  };
  for (const Case& c : {Case{true, 10, 29}, Case{false, 8, 23}}) {
    for (bool up : {true, false}) {
      SCOPED_TRACE(std::string(c.colors256 ? "256" : "16") + (up ? " up" : " down"));
      test::UiScreen ui(c.colors256);
      for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 40; ++x)
          ui.screen().driver().PutPixel(x, y, static_cast<uint8_t>(y % 16), 0);
      }
      // Rows 20..49; moving down the band overlaps its old place.
      if (up) {
        ScrollBandUp(10, 20, 20, 30);
      } else {
        ScrollBandDown(10, 20, 20, 30);
      }
      const int shift = up ? -16 : 16;
      for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 40; ++x) {
          const bool inBand = x >= c.firstColumn && x <= c.lastColumn;
          const int from = y - shift;
          const bool moved = inBand && from >= 20 && from <= 49;
          ASSERT_EQ(ui.at(x, y), moved ? from % 16 : y % 16) << x << "," << y;
        }
      }
    }
  }
}

// A band over whole rows (the text viewer's) moves with the engine's row copy: on the
// planes of the 16-colour mode and through the VESA window, with the band overlapping
// its old place both ways.
TEST(ScrollBand, WholeRowsMoveOnTheAdapterEngines) {
  for (bool colors256 : {false, true}) {
    for (bool up : {true, false}) {
      SCOPED_TRACE(std::string(colors256 ? "VESA" : "VGA") + (up ? " up" : " down"));
      platform::VbeConfiguration() = {};
      const bool saved256 = graphics.colors256;
      graphics.colors256 = colors256;
      GraphicsDriver* engine = nullptr;
      if (colors256) {
        ASSERT_TRUE(ProbeVesa(vesa.vesaModeRecord));
        engine = VesaDriver::Create(vesa.vesaModeRecord);
      } else {
        engine = Vga16Driver::Create(platform::kBiosModeVga16);
      }
      ASSERT_NE(engine, nullptr);
      SetActiveDriver(engine);
      // Each row in its own colour, and a mark in the last column.
      for (int y = 0; y < 480; ++y) {
        FillRect(0, y, 639, y, static_cast<uint8_t>(y % 15 + 1));
        PutPixel(639, y, static_cast<uint8_t>(y % 7));
      }
      if (up) {
        ScrollBandUp(0, 16, 640, 416);
      } else {
        ScrollBandDown(0, 0, 640, 416);
      }
      for (int y = 0; y < 480; ++y) {
        const int from = up ? (y <= 415 ? y + 16 : y) : (y >= 16 && y <= 431 ? y - 16 : y);
        ASSERT_EQ(platform::PixelAt(0, y), from % 15 + 1) << "row " << y;
        ASSERT_EQ(platform::PixelAt(639, y), from % 7) << "row " << y;
      }
      drawing.activeDriver = nullptr;
      delete engine;
      graphics.colors256 = saved256;
      platform::BiosSetMode(platform::kBiosModeText);
    }
  }
}

}  // namespace
}  // namespace hullcat
