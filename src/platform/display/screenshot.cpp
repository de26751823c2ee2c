/*
 * Captures the visible frame and writes it as a PNG, either to the configured path or to one the
 * caller names. Only the configured route updates the kept frame and the count.
 */
#include "platform/display/screenshot.h"

#include <cstdio>

#include "platform/host/png_writer.h"

namespace hullcat::platform {

namespace {

std::string screenshotPath;
Frame lastScreenshot;
uint32_t screenshotCount = 0;

}  // namespace

void SetScreenshotPath(const std::string& path) {
  screenshotPath = path;
}
const std::string& ScreenshotPath() {
  return screenshotPath;
}

void TakeScreenshot() {
  if (screenshotPath.empty()) return;
  Frame frame = CaptureVisibleFrame();
  if (frame.rgb.empty()) return;
  if (!WriteFramePng(screenshotPath, frame)) {
    std::fprintf(stderr, "HULLCAT_SCREENSHOT: can't write %s\n", screenshotPath.c_str());
  }
  // Reached after a failed write too, so the count is of captures, not of files written. The move
  // comes last because the writer still needs the frame.
  lastScreenshot = std::move(frame);
  screenshotCount++;
}

void SaveScreenPicture(const std::string& path) {
  Frame frame = CaptureVisibleFrame();
  if (frame.rgb.empty()) return;
  if (!WriteFramePng(path, frame)) std::fprintf(stderr, "shot: can't write %s\n", path.c_str());
}

const Frame& LastScreenshot() {
  return lastScreenshot;
}
uint32_t ScreenshotCount() {
  return screenshotCount;
}

}  // namespace hullcat::platform
