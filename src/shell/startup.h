// The program's entry: start-up in its fixed order, the main loop, and shutdown.
#pragma once

namespace hullcat {

// Runs the whole program; never returns (the program ends through Halt).
[[noreturn]] void RunHullcat(int argc, char** argv);

// Start-up steps that tests call one by one.
void CheckGameDirectory();
void OpenMainResources();
void LoadExtraResources();

// The loading steps of the start-up, in their order, for the program and the export:
// the main and (unless /a) the extra resource files; race names, hulls and their
// classes, components and truehull table, short names, race mapping; the host
// configuration (asking its questions only when `interactive`) and the hull
// functions.
void OpenResourceFiles();
void LoadShipListFiles();
void LoadHostSettingsAndFunctions(bool interactive);
void Shutdown();

// Applies the host settings of the run-time (HULLCAT_HEAP_LIMIT, the injected
// failures of HULLCAT_FAIL) and takes the seed of the random generator
// (HULLCAT_SEED); a malformed HULLCAT_FAIL or a seed that is not a number ends the
// program with exit code 1.
void ApplyHostSettings();

}  // namespace hullcat
