// Speed of the data paths the start-up and the screens use most.
#include <benchmark/benchmark.h>

#include <random>

#include "config/find_option.h"
#include "config/option_table.h"
#include "io/resource_cache.h"
#include "lib/resource_packer.h"

namespace {

using hullcat::tools::Bytes;

// Each byte has one chance in five of being drawn anew from 0 to 15, else it repeats the byte
// before it, so the data falls into short runs. The fixed seed gives the same bytes in every run.
Bytes PictureLikeData(size_t size) {
  std::mt19937 random(7);
  Bytes data(size);
  for (size_t i = 0; i < size; ++i)
    data[i] = (random() % 5 == 0) ? random() % 16 : (i ? data[i - 1] : 0);
  return data;
}

void BM_UnpackResource(benchmark::State& state) {
  Bytes data = PictureLikeData(static_cast<size_t>(state.range(0)));
  Bytes packed = hullcat::tools::PackResource(data);
  Bytes out(data.size());
  // Packing stays outside the timed loop. The rate counts unpacked bytes: 64000 an iteration for
  // the larger size, however small the packed form is.
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        hullcat::UnpackResource(packed.data(), packed.size(), out.data(), out.size()));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_UnpackResource)->Arg(5000)->Arg(64000);

void BM_FindOptionEveryName(benchmark::State& state) {
  std::vector<std::string> lines;
  for (size_t i = 0; i < hullcat::kOptionCount; ++i)
    lines.push_back(std::string(hullcat::kOptionTable[i].name) + "=1");
  for (auto _ : state) {
    for (const std::string& line : lines)
      benchmark::DoNotOptimize(hullcat::FindOption(line));
  }
  // One iteration looks up every option once, so the rate is per look-up, not per pass.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * lines.size()));
}
BENCHMARK(BM_FindOptionEveryName);

}  // namespace
