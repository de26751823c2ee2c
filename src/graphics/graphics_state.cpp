#include "graphics/graphics_state.h"

#include "graphics/display_settings.h"
#include "graphics/draw_state.h"
#include "graphics/graphics_mode.h"
#include "graphics/graphics_steps.h"
#include "graphics/palette.h"
#include "graphics/text.h"
#include "io/memory.h"

namespace hullcat {

void ResetGraphicsState() {
  // What a graphics start set up is given back the way it is at the end; tiles
  // and engines a test made are only forgotten.
  if (graphicsActive) DoneGraphics();
  ClearFonts();
  FreeBlock(rowBuffer);
  rowBuffer = nullptr;
  graphicsActive = false;
  largeVideoMemory = false;
  ResetDrawState();
  ResetPaletteState();
  ResetDisplaySettings();
  ResetGraphicsSteps();
}

}  // namespace hullcat
