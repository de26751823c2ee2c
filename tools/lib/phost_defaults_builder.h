// The defaults of the PHost and combat stores as the program's resource holds them:
// a configuration source (pconfig.src lines) read by the program's own reader into
// empty stores, then the two store images one after the other.
#pragma once

#include <string>

#include "lib/resource_packer.h"

namespace hullcat::tools {

struct DefaultsReport {
  int assignmentLines = 0;  // lines of the source that assign a value
  int storedLines = 0;      // of those, the ones the reader stored
  bool phostSeen = false;
};

// Reads `source` and gives the 1670 + 792 bytes of the two stores. The stores are
// released afterwards; the host table is left as the built-in defaults.
Bytes BuildPHostDefaults(const Bytes& source, DefaultsReport& report);

}  // namespace hullcat::tools
