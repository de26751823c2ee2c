// Program-wide settings that the start-up records from the command line and the
// program's own location, and that the lower layers read; with them the built-in
// option word.
#pragma once

#include <cstdint>
#include <string>

#include "util/builtin_settings.h"

namespace hullcat {

// `settings = {}` is the state at the start of the program: no directories, no
// command-line flags, the built-in option word.
struct ProgramSettings {
  // Paths keep their full length: a name too long for the host counts as absent and
  // is never cut to another name.
  // Directory part of the program's own path, ending in its delimiter; may be empty.
  std::string programDirectory;
  // The game directory as given (in the user's own spelling: upper-cased only where
  // it is shown), ending in a delimiter unless empty; empty means the current
  // directory.
  std::string gameDirectory;

  bool optWindows = false;           // /w
  bool optForce256 = false;          // /x: 256 colours were asked for (see Uses256Colors)
  bool optVga16 = false;             // /v
  bool optMono = false;              // /b
  bool optNoExtraResources = false;  // /a
  bool optNoTitle = false;           // /t

  // The built-in option word (builtin_settings.h).
  uint32_t optionBits = kDefaultOptionBits;
};

extern ProgramSettings settings;

}  // namespace hullcat
