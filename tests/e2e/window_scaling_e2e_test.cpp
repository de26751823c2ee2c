// The window's scaling as a user sees it, under a window manager on a private X
// server (tests/e2e/x11_scaling.sh): at 1200 x 900, in full screen on a 1366 x 768
// display and in a window asked to shrink below 640 x 480, the pictures taken of the
// window show the screen filling what its 4:3 shape allows, its pixels sharp and of
// even size, and clicks on race-list rows choose the row under the pointer; the
// window carries the program's icon.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/hullcat_e2e.h"
#include "support/png_reader.h"

namespace hullcat::test {
namespace {

#if defined(X11_GRAB) && defined(DISPLAY_PROBE)

struct Box {
  int x = 0, y = 0, width = 0, height = 0;
};

// Where anything but black is: the screen's place (the probe's picture has a white
// border on the screen's edge; the main screen's background reaches every edge).
Box Lit(const RgbImage& image) {
  int left = image.width, top = image.height, right = -1, bottom = -1;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if ((image.At(x, y) & 0xF0F0F0) == 0) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

// The share of the largest 4:3 area of the window that the box covers.
double FillOfAspectArea(const Box& box, int width, int height) {
  const double fitWidth = std::min<double>(width, height * 4.0 / 3.0);
  const double fitHeight = std::min<double>(height, width * 3.0 / 4.0);
  return static_cast<double>(box.width) * box.height / (fitWidth * fitHeight);
}

double Brightness(const RgbImage& image, int x, int y) {
  return ((image.At(x, y) >> 8) & 0xFF) / 255.0;
}

// The screen's one-pixel checks along a line of the picture: where the brightness
// crosses one half (between pixel centres, interpolated), the widths between those
// edges, and how far the pixels stand from grey on average (1: every pixel black or
// white).
struct Checks {
  std::vector<double> widths;
  double contrast = 0;
};

Checks MeasureChecks(const std::vector<double>& line) {
  Checks checks;
  std::vector<double> edges;
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    const double a = line[i] - 0.5, b = line[i + 1] - 0.5;
    if ((a < 0) != (b < 0)) edges.push_back(static_cast<double>(i) + a / (a - b) + 0.5);
  }
  for (size_t i = 1; i < edges.size(); ++i)
    checks.widths.push_back(edges[i] - edges[i - 1]);
  for (double v : line)
    checks.contrast += std::abs(v - 0.5) * 2 / static_cast<double>(line.size());
  return checks;
}

// The checks along the middle of screen row 401 and of screen column 321 (the
// probe's lower half), kept clear of the border.
struct ChecksAcrossAndDown {
  Checks across, down;
};
ChecksAcrossAndDown ProbeChecks(const RgbImage& image, const Box& place) {
  const double scaleX = place.width / 640.0, scaleY = place.height / 480.0;
  const int row = place.y + static_cast<int>(401.5 * scaleY);
  const int column = place.x + static_cast<int>(321.5 * scaleX);
  std::vector<double> across, down;
  for (int x = place.x + static_cast<int>(4 * scaleX); x < place.x + place.width - 4 * scaleX; ++x)
    across.push_back(Brightness(image, x, row));
  for (int y = place.y + static_cast<int>(244 * scaleY); y < place.y + place.height - 4 * scaleY;
       ++y)
    down.push_back(Brightness(image, column, y));
  return {MeasureChecks(across), MeasureChecks(down)};
}

std::string Describe(const Checks& checks) {
  const auto [low, high] = std::minmax_element(checks.widths.begin(), checks.widths.end());
  std::ostringstream text;
  text << checks.widths.size() << " widths " << *low << " to " << *high << ", contrast "
       << checks.contrast;
  return text.str();
}

TEST(WindowScalingE2e, TheScreenFillsTheWindowSharplyAndClicksLandUnderThePointer) {
  ScratchDir out;
  RunOptions options;
  options.timeoutSeconds = 300;
  const RunResult r = RunProgram("/bin/bash",
                                 {std::string(HULLCAT_SOURCE_DIR) + "/tests/e2e/x11_scaling.sh",
                                  kHullcatBinary, DISPLAY_PROBE, X11_GRAB, out.path()},
                                 options);
  if (r.exitCode == 77) GTEST_SKIP() << "Xvfb, xdotool, xprop or openbox is missing";
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;

  struct Size {
    const char* name;
    int width, height;  // the window's size it must have
    double scale;       // of the screen in it
  };
  const Size sizes[] = {
      {"1200x900", 1200, 900, 1.875},
      {"full", 1366, 768, 1.6},
      // Asked for 500 x 400, the window keeps the minimum size.
      {"small", 640, 480, 1},
  };
  for (const Size& size : sizes) {
    const std::string sized = std::to_string(size.width) + "x" + std::to_string(size.height);
    EXPECT_NE(r.out.find(std::string("probe ") + size.name + " " + sized + "\n"), std::string::npos)
        << size.name << ":\n"
        << r.out;
    EXPECT_NE(r.out.find(std::string("main ") + size.name + " " + sized + "\n"), std::string::npos)
        << size.name << ":\n"
        << r.out;
    for (const char* picture : {"probe-", "main-"}) {
      const auto image = ReadPng(out.File(picture + std::string(size.name) + ".png"));
      ASSERT_TRUE(image) << picture << size.name;
      ASSERT_EQ(image->width, size.width) << picture << size.name;
      ASSERT_EQ(image->height, size.height) << picture << size.name;
      const Box lit = Lit(*image);
      const double fill = FillOfAspectArea(lit, image->width, image->height);
      EXPECT_GE(fill, 0.95) << picture << size.name << ": the screen at " << lit.x << "," << lit.y
                            << " " << lit.width << "x" << lit.height;
      // Centred: the bars on either side differ by a pixel at most.
      EXPECT_LE(std::abs(lit.x - (image->width - lit.x - lit.width)), 1) << picture << size.name;
      EXPECT_LE(std::abs(lit.y - (image->height - lit.y - lit.height)), 1) << picture << size.name;
      if (std::string(picture) != "probe-") continue;
      // Every screen pixel as wide and as high as the others within one window
      // pixel, and the checks as crisp as the sharp scaling makes them.
      const ChecksAcrossAndDown checks = ProbeChecks(*image, lit);
      for (const Checks* line : {&checks.across, &checks.down}) {
        const char* way = line == &checks.across ? " across: " : " down: ";
        ASSERT_GT(line->widths.size(), 100u) << size.name << way << Describe(*line);
        const auto [low, high] = std::minmax_element(line->widths.begin(), line->widths.end());
        EXPECT_LE(*high - *low, 1.0) << size.name << way << Describe(*line);
        EXPECT_GE(*low, size.scale - 1) << size.name << way << Describe(*line);
        EXPECT_LE(*high, size.scale + 1) << size.name << way << Describe(*line);
        // The sharp scaling keeps about 0.75 at these scales; the checks stretched
        // linearly straight from the screen's size keep 0.3 to 0.45.
        EXPECT_GE(line->contrast, 0.65) << size.name << way << Describe(*line);
      }
    }
    // Each click at the first or the last window row inside a race-list row chose
    // that row.
    int clicks = 0;
    std::istringstream lines(r.out);
    const std::string prefix = std::string("main ") + size.name + " ";
    bool inSize = false;
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("main ", 0) == 0 || line.rfind("probe ", 0) == 0)
        inSize = line.rfind(prefix, 0) == 0;
      if (!inSize || line.rfind("click row ", 0) != 0) continue;
      ++clicks;
      const std::string row = line.substr(10, line.find(' ', 10) - 10);
      EXPECT_EQ(line.substr(line.rfind(": ") + 2), "row " + row) << size.name << ": " << line;
    }
    EXPECT_EQ(clicks, 7) << size.name << ":\n" << r.out;
  }
  // The window has the program's icon (the installed icon's picture).
  EXPECT_NE(r.out.find("main 1200x900 1200x900\nIcon (64 x 64)\n"), std::string::npos) << r.out;

  // HULLCAT_SCALE=integer: the screen at its own size in the middle of the 1200 x
  // 900 window, every pixel one window pixel.
  const auto integer = ReadPng(out.File("probe-integer.png"));
  ASSERT_TRUE(integer);
  const Box lit = Lit(*integer);
  EXPECT_EQ(lit.x, 280);
  EXPECT_EQ(lit.y, 210);
  EXPECT_EQ(lit.width, 640);
  EXPECT_EQ(lit.height, 480);
  const ChecksAcrossAndDown checks = ProbeChecks(*integer, lit);
  for (double width : checks.across.widths)
    EXPECT_DOUBLE_EQ(width, 1.0);
}

#endif

}  // namespace
}  // namespace hullcat::test
