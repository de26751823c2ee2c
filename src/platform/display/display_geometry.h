// Where the emulated screen goes in a host window, and how the 320 x 200 title mode
// fills the 640 x 480 screen (the same 4:3 area it filled on a monitor: every pixel
// two wide and, row by row, two or three high).
#pragma once

namespace hullcat::platform {

constexpr int kScreenWidthPx = 640;
constexpr int kScreenHeightPx = 480;
// The window opens at this multiple of the screen size where the desktop has room.
constexpr int kPreferredWindowScale = 2;

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

// The scale of a new window on a desktop of the given usable size: the preferred
// scale where that fits, else 1.
int InitialWindowScale(int desktopWidthPx, int desktopHeightPx);

// The screen's place in an output area: the largest whole multiple of 640 x 480
// that fits, centred, the rest left as black bars. An area smaller than the screen
// gets the screen shrunk to fit in the same 4:3 shape. Empty for an empty area.
PixelRect LetterboxRect(int outputWidthPx, int outputHeightPx);

// The screen pixel under a point of the output area, held to the screen's edges.
struct ScreenPoint {
  int x = 0;
  int y = 0;
  bool operator==(const ScreenPoint&) const = default;
};
ScreenPoint OutputToScreen(const PixelRect& screen, int outputX, int outputY);

// The row of a 320 x 200 title picture shown on row `screenRow` (0..479).
int TitleRowForScreenRow(int screenRow);

}  // namespace hullcat::platform
