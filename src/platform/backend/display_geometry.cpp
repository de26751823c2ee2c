/*
 * Works out in integer arithmetic where the 640 x 480 screen lies in an output area, how it is
 * scaled there and which screen pixel a mouse position hits. LetterboxRect yields the place, which
 * SharpScalingSteps turns into scaling steps and WindowToScreen uses, through the caller's
 * mapping, to go back from window to screen. Nothing is kept between calls, so a mapping has to be
 * built anew when the window or output changes size.
 */
#include "platform/backend/display_geometry.h"

#include <algorithm>
#include <cstdint>

#include "platform/video/video_adapter.h"

namespace hullcat::platform {

namespace {

// The largest rectangle of the screen's shape in the area.
PixelRect FitInShape(int outputWidthPx, int outputHeightPx) {
  PixelRect rect;
  // Cross-multiplying compares the shapes without fractions, in 64 bits against overflow. For 1000
  // x 600, 480000 exceeds 384000, so the height limits and the place is 800 x 600.
  if (static_cast<int64_t>(outputWidthPx) * kScreenHeightPx <=
      static_cast<int64_t>(outputHeightPx) * kScreenWidthPx) {
    rect.width = outputWidthPx;
    rect.height =
        static_cast<int>(static_cast<int64_t>(outputWidthPx) * kScreenHeightPx / kScreenWidthPx);
  } else {
    rect.height = outputHeightPx;
    rect.width =
        static_cast<int>(static_cast<int64_t>(outputHeightPx) * kScreenWidthPx / kScreenHeightPx);
  }
  return rect;
}

int CeilDiv(int value, int divisor) {
  return (value + divisor - 1) / divisor;
}

// floor(numerator / denominator) for a positive denominator.
int64_t FloorDiv(int64_t numerator, int64_t denominator) {
  const int64_t quotient = numerator / denominator;
  // C++ division rounds toward zero, so a negative inexact quotient is lowered by one: -1 / 2
  // gives 0, then -1.
  return quotient * denominator > numerator ? quotient - 1 : quotient;
}

// The screen pixel (0..pixels - 1) whose column or row covers the centre of window
// point `point`: the point's centre in output pixels, (point + 1/2) * output /
// window, taken from the place's start and brought to screen pixels, in integers.
int MapAxis(int point, int placeStart, int placeSize, int outputSize, int windowSize, int pixels) {
  if (placeSize <= 0) return 0;
  if (windowSize <= 0 || outputSize <= 0) windowSize = outputSize = 1;
  // Both sides are doubled to keep the half point whole. With a place 800 wide starting at 100 in
  // an output and window of 1000, point 500 gives 801000 * 640 / 1600000, which is screen column
  // 320.
  const int64_t numerator = ((2 * static_cast<int64_t>(point) + 1) * outputSize -
                             2 * static_cast<int64_t>(placeStart) * windowSize) *
                            pixels;
  const int64_t denominator = 2 * static_cast<int64_t>(windowSize) * placeSize;
  return static_cast<int>(std::clamp<int64_t>(FloorDiv(numerator, denominator), 0, pixels - 1));
}

}  // namespace

std::optional<ScaleMode> ScaleModeFromSetting(const std::optional<std::string>& value) {
  if (!value) return ScaleMode::kSharp;
  std::string name;
  for (char c : *value)
    name += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (name == "sharp") return ScaleMode::kSharp;
  if (name == "integer") return ScaleMode::kInteger;
  return std::nullopt;
}

int InitialWindowScale(int usableWidthPx, int usableHeightPx, int bordersWidthPx,
                       int bordersHeightPx) {
  const int scale = std::min((usableWidthPx - bordersWidthPx) / kScreenWidthPx,
                             (usableHeightPx - bordersHeightPx) / kScreenHeightPx);
  // A display too small for even one whole screen gives 0 or less above, yet the window still
  // opens at scale 1.
  return std::max(scale, 1);
}

PixelRect LetterboxRect(int outputWidthPx, int outputHeightPx, ScaleMode mode) {
  if (outputWidthPx <= 0 || outputHeightPx <= 0) return {};
  const int scale = std::min(outputWidthPx / kScreenWidthPx, outputHeightPx / kScreenHeightPx);
  PixelRect rect;
  // Below 640 x 480 the whole scale is 0, so integer mode falls through to the fitted shape, as
  // the other modes do.
  if (mode == ScaleMode::kInteger && scale >= 1) {
    rect.width = kScreenWidthPx * scale;
    rect.height = kScreenHeightPx * scale;
  } else {
    rect = FitInShape(outputWidthPx, outputHeightPx);
  }
  // An odd leftover pixel goes to the right or bottom bar.
  rect.x = (outputWidthPx - rect.width) / 2;
  rect.y = (outputHeightPx - rect.height) / 2;
  return rect;
}

SharpSteps SharpScalingSteps(const PixelRect& place) {
  if (place.width <= 0 || place.height <= 0) return {};
  const int across = place.width / kScreenWidthPx;
  // Both sides must be the same whole multiple, otherwise the place needs filtering.
  if (across >= 1 && place.width == across * kScreenWidthPx &&
      place.height == across * kScreenHeightPx) {
    return {across, false};
  }
  // Rounding up makes the filter only shrink: 800 x 600 goes through scale 2, 1280 x 960, and then
  // down.
  const int up =
      std::max(CeilDiv(place.width, kScreenWidthPx), CeilDiv(place.height, kScreenHeightPx));
  return {std::max(up, 1), true};
}

ScreenPoint WindowToScreen(const WindowMapping& m, int windowX, int windowY) {
  return {
      MapAxis(windowX, m.place.x, m.place.width, m.outputWidthPx, m.windowWidth, kScreenWidthPx),
      MapAxis(windowY, m.place.y, m.place.height, m.outputHeightPx, m.windowHeight,
              kScreenHeightPx)};
}

int TitleRowForScreenRow(int screenRow) {
  // Rounding down repeats rows unevenly: screen rows 0 to 2 show title row 0, rows 3 and 4 show
  // row 1, and row 479 shows 199.
  return screenRow * kTitleHeight / kScreenHeightPx;
}

}  // namespace hullcat::platform
