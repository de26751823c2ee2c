// The scroll bar beside a list: an up arrow, a track with a thumb that shows which
// part of the list is in view, and a down arrow. It takes the list's id. A click on
// an arrow (acting on the release) moves the list's cursor just above the first or
// below the last visible row, so the list scrolls by one row; the track only shows.
// When every item fits the bar is disabled: it draws nothing and ignores events.
// It redraws its track on the list's cmListScrolled.
#pragma once

#include <cstdint>

#include "ui/view.h"
#include "ui/widgets/list_box.h"

namespace hullcat {

constexpr int kScrollArrowHeight = 20;

class ScrollBar : public View {
 public:
  ScrollBar(int x1, int y1, int x2, int y2, int16_t rows, ListBox* list);

  void Draw() override;
  bool HandleEvent(const Event& event, int pass) override;
  void SetState(uint16_t bits, bool on) override;

  // Enables the bar (and its arrows) when the list has more items than rows, else
  // disables it; the constructor does it once, a screen whose list changed its
  // count may do it again.
  void Layout();
  void DrawTrack();

  int16_t rows;
  ListBox* list;
  uint16_t upState = 0;
  uint16_t downState = 0;

 private:
  void ReleaseArrows();
};

}  // namespace hullcat
