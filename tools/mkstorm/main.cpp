// mkstorm: an event storm, a long random input script for a headless run.
//
//   mkstorm SEED EVENTS > script.txt
//
// See tools/lib/event_storm.h for what a storm holds; `make fuzz` runs the program
// through a million events of them.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "lib/event_storm.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mkstorm SEED EVENTS\n");
    return 2;
  }
  const unsigned long seed = std::strtoul(argv[1], nullptr, 10);
  const long events = std::strtol(argv[2], nullptr, 10);
  if (events < 0 || events > 1000000) {
    std::fprintf(stderr, "mkstorm: EVENTS must be 0 to 1000000\n");
    return 2;
  }
  const std::string script =
      hullcat::tools::EventStormScript(static_cast<uint32_t>(seed), static_cast<int>(events));
  return std::fwrite(script.data(), 1, script.size(), stdout) == script.size() ? 0 : 1;
}
