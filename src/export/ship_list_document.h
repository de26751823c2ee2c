// The ship list the program has loaded, as the export's document: the hulls with
// their figures, races and functions, the races with their names and truehull
// slots, the hull functions, the engines, beams and torpedo systems, and the host
// settings that the figures follow. The tables and columns are listed in
// docs/export.md.
#pragma once

#include <string>

#include "export/export_document.h"

namespace hullcat::exporting {

// The document of the ship list as loaded (hulls, components, names, host
// configuration and hull functions must have been read); `program` names the program
// and its version. The hull pictures, which only the web page shows, are made only
// `withPictures` (their cells are empty otherwise).
Document ComposeShipListDocument(const std::string& program, bool withPictures);

}  // namespace hullcat::exporting
