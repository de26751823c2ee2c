// The screenshot of HULLCAT_SCREENSHOT: the visible screen written as a PNG file
// (overwriting it) each time the program leaves a graphics mode, so that a run
// without a window leaves a picture of what it showed last.
#pragma once

#include <cstdint>
#include <string>

#include "platform/video/frame.h"

namespace hullcat::platform {

// Empty: no screenshots.
void SetScreenshotPath(const std::string& path);
const std::string& ScreenshotPath();

// Captures the visible frame and writes it to the screenshot file, if one is set
// and a graphics mode is on. A file that cannot be written is reported on the
// error output; the program goes on.
void TakeScreenshot();

// Writes the visible screen to `path` now (the `shot` step of an input script); a
// file that cannot be written is reported on the error output. Nothing in text mode.
void SaveScreenPicture(const std::string& path);

// The frame of the last screenshot (empty before the first) and how many were taken.
const Frame& LastScreenshot();
uint32_t ScreenshotCount();

}  // namespace hullcat::platform
