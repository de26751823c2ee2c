// Where the program's data files (HULLCAT.RES or VN.RES, title.vn, names.vn,
// hullcat.doc, vn-res.cfg) are: beside the program, as the build leaves them, or,
// when they are not there, in ../share/hullcat relative to the program's own
// directory, where an installation puts them (bin/hullcat, share/hullcat/).
#pragma once

#include <string>

namespace hullcat {

// The data directory for the program at `programPath` (a full file path), ending in
// "/". The program's own directory when it holds a resource file or when neither
// place does (the start-up then reports the missing resource file there).
std::string FindDataDirectory(const std::string& programPath);

}  // namespace hullcat
