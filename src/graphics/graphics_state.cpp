#include "graphics/graphics_state.h"

#include "graphics/display_settings.h"
#include "graphics/draw_state.h"
#include "graphics/graphics_mode.h"
#include "graphics/graphics_steps.h"
#include "graphics/palette.h"
#include "graphics/vesa_probe.h"
#include "io/memory.h"

namespace hullcat {

GraphicsState graphics;

void ResetGraphicsState() {
  // What a graphics start set up is given back the way it is at the end; tiles
  // and engines a test made are only forgotten.
  if (graphics.graphicsActive) DoneGraphics();
  ClearFonts();
  FreeBlock(graphics.rowBuffer);
  graphics = {};
  ResetDrawState();
  vesa = {};
  palette = {};
  displaySettings = {};
  ResetGraphicsSteps();
}

}  // namespace hullcat
