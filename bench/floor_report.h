// Figures beside their floors. A figure means something only next to the plainest
// code that does the same job, measured in the same run; a benchmark registered with
// a floor is listed after the run with the floor's time and the ratio of the two.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace hullcat::bench {

using BenchmarkFunction = void (*)(benchmark::State&);

// Registers `function` as the benchmark `name`; `floor` names the benchmark that is
// its floor (empty: none). Registration is meant for static initialisers.
benchmark::internal::Benchmark* Register(const std::string& name, BenchmarkFunction function,
                                         const std::string& floor = "");

// The counter in which a benchmark registered with RegisterInTurns gives its floor's
// time per iteration, in seconds (averaged over the iterations).
constexpr char kFloorCounter[] = "floor";

// Registers `function` as the benchmark `name` whose floor `floor` it measures
// itself, in turns with the figure, and gives in the counter kFloorCounter: for
// figures that the load of the machine moves more than their code does.
benchmark::internal::Benchmark* RegisterInTurns(const std::string& name, BenchmarkFunction function,
                                                const std::string& floor);

// Runs the benchmarks the command line selects, as Google Benchmark's own main
// does, then prints every figure whose floor ran too: time, floor time and ratio,
// each the best of its repetitions (--benchmark_repetitions).
int RunWithFloors(int argc, char** argv);

}  // namespace hullcat::bench
