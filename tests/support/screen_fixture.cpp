/*
 * Sets up a ship list, a user-interface screen and block fonts, and records each drawn text in a
 * trace file. Tests script input through the devices, run a screen, then take the lines with Trace
 * and search them with the helpers below. The helpers rely on the line layout of four numbers and
 * a text, parted by single spaces.
 */
#include "support/screen_fixture.h"

#include <cstdio>
#include <fstream>

#include "graphics/draw_state.h"
#include "graphics/graphics_mode.h"
#include "graphics/graphics_state.h"
#include "graphics/text.h"
#include "graphics/text_trace.h"
#include "support/test_font.h"

namespace hullcat::test {

namespace {

BitmapFont* BlockFont(int height) {
  TestFontDesign design;
  design.height = height;
  // Starts at 1, so character 0 gets no glyph.
  for (int c = 1; c < 256; ++c)
    design.glyphs[static_cast<uint8_t>(c)] = {std::vector<std::string>(height, "##")};
  return LoadTestFont(MakeTestFont(design));
}

// Font heights as the program's fonts have them: 16 for the default font, 12 for
// hints, 15 for lists.
constexpr int kFontHeights[] = {16, 16, 12, 15};

}  // namespace

ScreenFixture::ScreenFixture(const std::vector<TestHull>& hulls, bool colors256) {
  // The ship list comes first because its constructor resets every subsystem, which would undo the
  // screen and font setup made after it.
  ships_.emplace(hulls);
  ui_.emplace(colors256);
  for (int slot = 0; slot < 4; ++slot)
    InstallFont(static_cast<uint8_t>(slot), BlockFont(kFontHeights[slot]));
  pen.currentFont = kDefaultFont;
  graphics.graphicsActive = true;
  SetTextTraceFile(dir_.File("trace.txt"));
}

ScreenFixture::~ScreenFixture() {
  // Tracing stops before the members go, since the trace file lies in the scratch directory. The
  // ship list goes last, with another full reset.
  SetTextTraceFile(std::nullopt);
  graphics.graphicsActive = false;
  ui_.reset();
  ClearFonts();
  ships_.reset();
}

std::vector<std::string> ScreenFixture::Trace() {
  std::vector<std::string> lines;
  {
    std::ifstream in(dir_.File("trace.txt"));
    for (std::string line; std::getline(in, line);)
      lines.push_back(line);
  }
  // Removing the file keeps the next call from returning these lines again.
  std::remove(dir_.File("trace.txt").c_str());
  return lines;
}

void ScreenFixture::Click(int x, int y) {
  // Two steps, so the press and the release take place on separate idles.
  devices().Mouse(x, y, 1).Mouse(x, y, 0);
}

std::string TracedAt(int x, int y, int font, int color, const std::string& text) {
  return std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(font) + " " +
         std::to_string(color) + " " + text;
}

namespace {

// The text of a trace line (after its four numbers).
std::string TextOf(const std::string& line, std::string* place = nullptr) {
  // In "10 20 0 15 Two words" the position moves to 3, 6, 8 and 11. The place is cut after the
  // second number as "10 20", and the rest, inner spaces included, is the text. A line with too
  // few fields gives an empty text.
  size_t at = 0;
  for (int field = 0; field < 4 && at != std::string::npos; ++field) {
    at = line.find(' ', at);
    if (at != std::string::npos) ++at;
    if (field == 1 && place != nullptr && at != std::string::npos) *place = line.substr(0, at - 1);
  }
  return at == std::string::npos ? "" : line.substr(at);
}

}  // namespace

int ColorOf(const std::string& line) {
  int x = 0, y = 0, font = 0, color = -1;
  // A line without four leading numbers leaves the colour at -1.
  std::sscanf(line.c_str(), "%d %d %d %d", &x, &y, &font, &color);
  return color;
}

bool Shows(const std::vector<std::string>& lines, int x, int y, const std::string& text) {
  const std::string wanted = std::to_string(x) + " " + std::to_string(y);
  for (const std::string& line : lines) {
    std::string place;
    if (TextOf(line, &place) == text && place == wanted) return true;
  }
  return false;
}

std::vector<std::string> LinesOf(const std::vector<std::string>& lines, const std::string& text) {
  std::vector<std::string> found;
  for (const std::string& line : lines) {
    if (TextOf(line) == text) found.push_back(line);
  }
  return found;
}

}  // namespace hullcat::test
