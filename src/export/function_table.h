// The special functions of the hulls for the export: the table of every function of
// every hull with its players, levels and kind, as the function screen lists them
// (the detail panel's lines of a hull come with its details, shipview/ship_details.h).
#pragma once

#include "export/export_document.h"

namespace hullcat::exporting {

// One row per function of each hull, the universal ones included, in hull order and
// in the function screen's order within a hull.
Table FunctionTable();

}  // namespace hullcat::exporting
