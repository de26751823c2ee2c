// The hull-function definition files: the hull-function section of shiplist.txt, or
// hullfunc.txt, read into the assignment store at start-up.
#pragma once

#include <string_view>

#include "io/stream.h"

namespace hullcat {

// Fills the store from the first source that exists: shiplist.txt (only its
// '%hullfunc' section counts), else hullfunc.txt (lines before any section header
// count too), else the default assignments; then promotes the functions all hulls
// share. Each file is looked for in the game directory, then the program directory.
// InitHullFunctions must have run.
void LoadHullFunctions();

// Reads one definition file into the store, replacing what it held; `startActive`
// says whether lines before the first section header count. False when the file
// does not exist (the store is then left as it was).
bool ReadDefinitionFile(std::string_view name, bool startActive);
// Reads the definitions that `stream` holds into the store, replacing what it held.
void ReadDefinitions(Stream& stream, bool startActive);

}  // namespace hullcat
