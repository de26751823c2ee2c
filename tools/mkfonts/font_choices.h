// The program's five fonts: which free face each is rendered from, at which size,
// and how anti-aliased coverage becomes glyph and accent pixels.
//
// Slot 0 (buttons, titles, message boxes at 20 pixels a line) and slot 3 (lists and
// the detail panel, 16-pixel rows) are accent fonts: the fully covered pixels of the
// anti-aliased rendering are glyph pixels and the partly covered edge pixels accent
// pixels, so that white text with accent colour 2 on the dark panels looks smooth.
// Slot 1 is the fixed 8 x 16 face of the text viewer and the prefix box, slot 2 the
// small hint font (at most 10 rows; the bubble is 12), slot 4 a large heading font.
#pragma once

#include <string>
#include <vector>

#include "mkfonts/font_writer.h"
#include "mkfonts/glyph_renderer.h"

namespace hullcat::tools {

enum class FaceKind { kSans, kSansBold, kSansMono, kFixed };

struct FontChoice {
  int slot = 0;
  std::vector<FaceKind> faces;  // the first has the character, the rest fill gaps
  int pixelSize = 0;
  int maxHeight = 0;        // rows of the cells at most
  int fixedWidth = 0;       // 0: proportional
  bool monochrome = false;  // hinted one-bit rendering
  CoverageRule coverage;
};

const std::vector<FontChoice>& FontChoices();

}  // namespace hullcat::tools
