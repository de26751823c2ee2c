// mkdefaults: the defaults of the PHost and combat stores (resource 510).
//
//   mkdefaults SOURCE OUTPUT
//
// SOURCE holds configuration lines as a game's pconfig.src does; every assignment
// in it must be one the program's reader stores, so that a misspelt option name
// stops the build instead of leaving a default at zero.
#include <cstdio>

#include "lib/phost_defaults_builder.h"
#include "lib/resource_packer.h"

using namespace hullcat::tools;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mkdefaults SOURCE OUTPUT\n");
    return 2;
  }
  Bytes source;
  if (!ReadWholeFile(argv[1], source)) {
    std::fprintf(stderr, "mkdefaults: cannot read %s\n", argv[1]);
    return 1;
  }
  DefaultsReport report;
  Bytes image = BuildPHostDefaults(source, report);
  if (report.storedLines != report.assignmentLines || !report.phostSeen) {
    std::fprintf(stderr, "mkdefaults: %s: %d of %d assignments stored\n", argv[1],
                 report.storedLines, report.assignmentLines);
    return 1;
  }
  if (!WriteWholeFile(argv[2], image)) {
    std::fprintf(stderr, "mkdefaults: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
