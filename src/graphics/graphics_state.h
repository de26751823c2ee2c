// The state of the graphics mode: whether it is on and in how many colours, the
// row buffer, the fonts and the special-sign strings chosen for them; and the reset
// of the whole graphics subsystem.
//
// The rest of the graphics' state lives with its concern: the pen and the drawing
// target (draw_state.h), the VESA state (vesa_probe.h), the palette (palette.h) and
// the built-in display settings (display_settings.h).
#pragma once

#include <cstdint>
#include <string>

#include "graphics/text.h"

namespace hullcat {

struct GraphicsState {
  // Graphics mode is on; the fatal exit and the screens consult it.
  bool graphicsActive = false;
  // The mode choice settled on 256 colours (read through Uses256Colors).
  bool colors256 = false;
  // The VESA adapter has at least 10 x 64 KB (and the rows are not limited): the
  // engine then has 960 rows instead of 820.
  bool largeVideoMemory = false;
  // Scratch buffer for row copies, kRowBufferSize bytes, only in 256-colour mode.
  uint8_t* rowBuffer = nullptr;
  BitmapFont* fontTable[kFontSlots] = {};
  // Special-sign strings: multiplication, approximation and comparison signs, as the
  // fonts' own glyphs or in plain ASCII (ChooseGlyphStrings).
  std::string timesText = " x ";
  char timesChar = 'x';
  std::string approxText = "~";
  std::string geText = ">=";
  std::string leText = "<=";
};

extern GraphicsState graphics;

// The graphics back to the start of the program: text mode bookkeeping off, no
// fonts, no tiles, no row buffer, a fresh pen, the VESA state, palette and built-in
// display settings at their start values, and no start or end steps installed.
//
// A graphics start still on ends as DoneGraphics ends it; otherwise the fonts and
// the row buffer are freed and an engine or tiles made elsewhere are only
// forgotten (their owner gives them back).
void ResetGraphicsState();

}  // namespace hullcat
