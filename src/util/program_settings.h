// Program-wide settings that the start-up records from the command line and the
// program's own location, and that the lower layers read.
#pragma once

#include <string>

namespace hullcat {

// Paths keep their full length: a name too long for the host counts as absent and is
// never cut to another name.
// Directory part of the program's own path, ending in its delimiter; may be empty.
extern std::string programDirectory;
// The game directory as given (in the user's own spelling: upper-cased only where it
// is shown), ending in a delimiter unless empty; empty means the current directory.
extern std::string gameDirectory;

extern bool optWindows;           // /w
extern bool optForce256;          // /x
extern bool optVga16;             // /v
extern bool optMono;              // /b
extern bool optNoExtraResources;  // /a
extern bool optNoTitle;           // /t

}  // namespace hullcat
