/*
 * Integer arithmetic linking the host's output area, the 640 x 480 screen and the rows of the
 * title picture. No state is kept. OutputToScreen undoes the placement that LetterboxRect
 * computes, so it needs the rectangle made for the same output area.
 */
#include "platform/display/display_geometry.h"

#include <algorithm>

#include "platform/video/video_adapter.h"

namespace hullcat::platform {

int InitialWindowScale(int desktopWidthPx, int desktopHeightPx) {
  const bool fits = desktopWidthPx >= kScreenWidthPx * kPreferredWindowScale &&
                    desktopHeightPx >= kScreenHeightPx * kPreferredWindowScale;
  return fits ? kPreferredWindowScale : 1;
}

PixelRect LetterboxRect(int outputWidthPx, int outputHeightPx) {
  if (outputWidthPx <= 0 || outputHeightPx <= 0) return {};
  // The tighter side decides: 1920 x 1080 gives min(3, 2) = 2, a 1280 x 960 picture at (320, 60).
  // 0 means the screen doesn't fit at full size.
  const int scale = std::min(outputWidthPx / kScreenWidthPx, outputHeightPx / kScreenHeightPx);
  PixelRect rect;
  if (scale >= 1) {
    rect.width = kScreenWidthPx * scale;
    rect.height = kScreenHeightPx * scale;
  } else if (outputWidthPx * kScreenHeightPx <= outputHeightPx * kScreenWidthPx) {
    // Width is the limit here: a 320 x 400 area gives 320 x 240, placed at y = 80.
    rect.width = outputWidthPx;
    rect.height = outputWidthPx * kScreenHeightPx / kScreenWidthPx;
  } else {
    rect.height = outputHeightPx;
    rect.width = outputHeightPx * kScreenWidthPx / kScreenHeightPx;
  }
  rect.x = (outputWidthPx - rect.width) / 2;
  rect.y = (outputHeightPx - rect.height) / 2;
  return rect;
}

ScreenPoint OutputToScreen(const PixelRect& screen, int outputX, int outputY) {
  if (screen.width <= 0 || screen.height <= 0) return {};
  // Floor division, so that points left of or above the screen land on its edge.
  auto map = [](int offset, int size, int pixels) {
    if (offset < 0) return 0;
    return std::min(static_cast<int>(static_cast<long long>(offset) * pixels / size), pixels - 1);
  };
  return {map(outputX - screen.x, screen.width, kScreenWidthPx),
          map(outputY - screen.y, screen.height, kScreenHeightPx)};
}

int TitleRowForScreenRow(int screenRow) {
  // Rounds down: rows 0 to 2 show title row 0, rows 3 and 4 show row 1, and row 479 shows row 199.
  return screenRow * kTitleHeight / kScreenHeightPx;
}

}  // namespace hullcat::platform
