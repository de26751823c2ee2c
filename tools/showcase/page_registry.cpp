/*
 * Collects the pages as they register at start-up, hands them out in that order, and blanks the
 * screen for them.
 */
#include "showcase/page_registry.h"

#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/viewport.h"

namespace hullcat::specimen {

namespace {

// Built on first call, so static initialisers in other source files can register in whatever order
// they run.
std::vector<Page>& Registry() {
  static std::vector<Page> pages;
  return pages;
}

}  // namespace

bool RegisterPage(const char* name, PageFunction draw, int zoom) {
  Registry().push_back({name, draw, zoom});
  return true;
}

const std::vector<Page>& Pages() {
  return Registry();
}

// The caller's viewport comes back, but the write mode stays kWriteReplace.
void ClearScreen(unsigned char color) {
  Viewport saved;
  SaveViewport(saved);
  SetOrigin(0, 0);
  ResetClip();
  pen.writeMode = kWriteReplace;
  FillRect(0, 0, 639, 479, color);
  RestoreViewport(saved);
}

}  // namespace hullcat::specimen
