// The entry point of the window module (hullcat-sdl.so): the program loads the
// module, and with it SDL, only when it opens its window, so that a run without a
// window never loads the window system's libraries.
#include "platform/sdl/sdl_display.h"

extern "C" hullcat::platform::DisplayBackEnd* HullcatCreateSdlDisplay() {
  return hullcat::platform::CreateSdlDisplay().release();
}
