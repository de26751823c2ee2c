// The export: the game directory loaded as the start-up loads it, without a window
// and without questions, then written in the format asked for.
#pragma once

#include "export/export_request.h"

namespace hullcat {

// Loads the ship list (the same files, search order, resource file fallback, host
// configuration and hull functions as the start-up; with both a PHost configuration
// and an SRace file PHost is assumed and nothing is deleted), writes the export to
// its file or to standard output and ends the program: exit code 0, or 1 after one
// line on the standard error stream. The console's texts (a missing directory, a
// FATAL line) go to the standard error stream; standard output carries the export
// alone. A file is written whole or not at all.
[[noreturn]] void RunExport(const exporting::ExportRequest& request);

}  // namespace hullcat
