// The benchmark program: every registered benchmark, then the figures beside their
// floors.
#include "floor_report.h"

int main(int argc, char** argv) {
  return hullcat::bench::RunWithFloors(argc, argv);
}
