// Where the emulated screen goes in a host window, how it is scaled there, and how
// the 320 x 200 title mode fills the 640 x 480 screen (the same 4:3 area it filled
// on a monitor: every pixel two wide and, row by row, two or three high).
#pragma once

#include <optional>
#include <string>

namespace hullcat::platform {

constexpr int kScreenWidthPx = 640;
constexpr int kScreenHeightPx = 480;

// How the screen is scaled into a window or onto a full screen (HULLCAT_SCALE).
enum class ScaleMode {
  // The largest place of the screen's 4:3 shape that the output holds, the rest
  // black bars. The screen gets there sharply: by nearest neighbour where the place
  // is a whole multiple of its size, else by nearest neighbour to the next whole
  // multiple up and from there filtered linearly down to the place, so that every
  // screen pixel keeps an even size within one output pixel. "sharp", the default.
  kSharp,
  // The largest whole multiple of the screen that the output holds, by nearest
  // neighbour ("integer"); an output smaller than the screen gets it shrunk in shape.
  kInteger,
  // The sharp mode's place reached in one copy by nearest neighbour, the plainest
  // scaling there is (pixels one or two output pixels wide by turns). No setting
  // names it: the window bench measures the sharp scaling beside it.
  kStretch,
};

// The mode a HULLCAT_SCALE value names ("sharp" or "integer", without regard to
// case; none: sharp), or nothing for a value that names none.
std::optional<ScaleMode> ScaleModeFromSetting(const std::optional<std::string>& value);

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

// The scale of a new window: the largest whole multiple of the screen that fits,
// together with the window's borders (the frame the window manager adds), into the
// usable area of the display (the desktop less its panels); at least 1.
int InitialWindowScale(int usableWidthPx, int usableHeightPx, int bordersWidthPx = 0,
                       int bordersHeightPx = 0);

// The screen's place in an output area, centred, the rest left as black bars (see
// ScaleMode). Empty for an empty area.
PixelRect LetterboxRect(int outputWidthPx, int outputHeightPx, ScaleMode mode);

// The steps of the sharp scaling to a place: the screen by nearest neighbour to
// `wholeScale` times its size, then, when `filtered`, linearly from there to the
// place. A place smaller than the screen is filtered straight from it (scale 1).
struct SharpSteps {
  int wholeScale = 1;
  bool filtered = false;
  bool operator==(const SharpSteps&) const = default;
};
SharpSteps SharpScalingSteps(const PixelRect& place);

// Where the screen lies in a window: its place in the window's output pixels, and
// the sizes of the output and of the window in the coordinates of mouse events
// (the output has more pixels than the window has points on a high-density
// display).
struct WindowMapping {
  PixelRect place;
  int outputWidthPx = 0;
  int outputHeightPx = 0;
  int windowWidth = 0;
  int windowHeight = 0;
};

// The screen pixel under a window point: the one that covers the centre of the
// point, held to the screen's edges (points over the bars, or outside the window
// while a button is held, land on the nearest edge).
struct ScreenPoint {
  int x = 0;
  int y = 0;
  bool operator==(const ScreenPoint&) const = default;
};
ScreenPoint WindowToScreen(const WindowMapping& mapping, int windowX, int windowY);

// The row of a 320 x 200 title picture shown on row `screenRow` (0..479).
int TitleRowForScreenRow(int screenRow);

}  // namespace hullcat::platform
