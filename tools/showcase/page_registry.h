// The registry of specimen pages. A page is a function that draws one screen with
// the program's own drawing code; the specimen program runs every page in each
// display mode and writes what the screen shows as a PNG. Each source file of page
// groups registers its pages with HULLCAT_SPECIMEN_PAGE.
#pragma once

#include <string>
#include <vector>

namespace hullcat::specimen {

using PageFunction = void (*)();

struct Page {
  std::string name;  // file name part, e.g. "glyphs-font0"
  PageFunction draw;
  int zoom;  // also write a copy enlarged this many times (1: none)
};

bool RegisterPage(const char* name, PageFunction draw, int zoom = 1);
const std::vector<Page>& Pages();

// Fills the whole visible screen with one colour.
void ClearScreen(unsigned char color);

}  // namespace hullcat::specimen

#define HULLCAT_SPECIMEN_CONCAT2(a, b) a##b
#define HULLCAT_SPECIMEN_CONCAT(a, b) HULLCAT_SPECIMEN_CONCAT2(a, b)
// Registers a page at start-up: HULLCAT_SPECIMEN_PAGE("name", DrawFunction[, zoom]).
#define HULLCAT_SPECIMEN_PAGE(...)                                    \
  static const bool HULLCAT_SPECIMEN_CONCAT(specimenPage, __LINE__) = \
      ::hullcat::specimen::RegisterPage(__VA_ARGS__)
