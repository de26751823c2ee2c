// The floor of the idle figure: a process that wakes as often as the idle program
// (at each of the 18.2 timer ticks a second) and does nothing else, for the given
// number of seconds.
//
//   hullcat_idle_floor SECONDS
#include <time.h>

#include <cstdlib>

int main(int argc, char** argv) {
  const long seconds = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 5;
  constexpr long kTickNs = 54925494;  // 65536 / 1193182 seconds
  timespec next{};
  clock_gettime(CLOCK_MONOTONIC, &next);
  const long ticks = seconds * 1193182 / 65536;
  for (long t = 0; t < ticks; ++t) {
    next.tv_nsec += kTickNs;
    while (next.tv_nsec >= 1000000000) {
      next.tv_nsec -= 1000000000;
      ++next.tv_sec;
    }
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
  }
  return 0;
}
