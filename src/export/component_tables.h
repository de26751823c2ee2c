// The component tables of the export: the engines, beam weapons and torpedo systems
// of the loaded ship list with every figure their records hold.
#pragma once

#include "export/export_document.h"

namespace hullcat::exporting {

Table EngineTable();
Table BeamTable();
Table TorpedoTable();

}  // namespace hullcat::exporting
