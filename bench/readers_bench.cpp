// Reading big text files: a 10,000-line pconfig.src and hullfunc.txt from memory,
// each beside the floor of reading the same lines and doing nothing with them; and
// the hull-function file that used to grow with the square of its length (every
// line gives all hulls a new restricted function) at 10,000 and 100,000 lines,
// whose times must grow tenfold, not a hundredfold.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "config/config_reader.h"
#include "config/host_stores.h"
#include "config/option_table.h"
#include "floor_report.h"
#include "hullfunc/assignment_store.h"
#include "hullfunc/definition_file.h"
#include "io/byte_stream.h"
#include "io/io_state.h"
#include "io/line_reader.h"
#include "io/memory.h"
#include "lib/large_text_files.h"
#include "lib/resource_packer.h"
#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"

namespace hullcat::bench {
namespace {

constexpr int kLines = 10000;
constexpr int kHulls = 105;

// Hulls with the given names in the program's heap, every player his own race.
class Hulls {
 public:
  explicit Hulls(const std::vector<std::string>& names) {
    ships.hullCount = static_cast<int16_t>(names.size());
    // Hull numbers start at 1, so the block has one record more than there are names: 105 names
    // take 106 records, and name h goes into record h + 1.
    ships.hullSpecs = static_cast<HullSpec*>(HeapAlloc((names.size() + 1) * kHullRecordSize));
    for (size_t h = 0; h < names.size(); ++h) {
      tools::Bytes field;
      tools::PutField(field, names[h], kHullNameLength);
      std::copy(field.begin(), field.end(), ships.hullSpecs[h + 1].raw);
    }
    for (int p = 1; p <= kPlayerCount + 1; ++p)
      ships.playerRaceMap[p] = static_cast<int16_t>(p);
  }
  ~Hulls() {
    ReleaseHullFunctions();
    FreeBlock(ships.hullSpecs);
    // The null pointer is what makes OpenProgramData load the built-in ship list again for a
    // benchmark that draws with it.
    ships.hullSpecs = nullptr;
    ships.hullCount = 0;
  }
};

// Built once from a fixed seed, so the hulls put in the heap carry the same names the random
// definition file was made from.
const std::vector<std::string>& HullNames() {
  static const std::vector<std::string> names = tools::RandomHullNames(18, kHulls);
  return names;
}

// Every line: all hulls, a level range of its own, a function; so each line adds
// a restricted function to every hull's list.
std::string GrowingDefinitions(int lines) {
  std::string text = "Hull = *\n";
  // The Hull line counts as the first, and each turn adds three more: 3333 turns give exactly
  // 10000 lines, 33333 give 100000.
  int written = 1;
  for (int n = 0; written < lines; ++n) {
    // The function number changes fastest (0 to 40), then the first level (0 to 10, a step every
    // 41 turns), then the width of the range (a step every 451 = 41 x 11 turns). The modulus 11 -
    // first keeps last between first and 10. For n = 500: basic 8, first 12 % 11 = 1, last 1 + 1 %
    // 10 = 2, so function 8 at level 1-2.
    const int basic = n % 41;
    const int first = (n / 41) % 11;
    const int last = first + (n / 451) % (11 - first);
    text += "Function = " + std::to_string(basic) + "\nLevel = " + std::to_string(first) + "-" +
            std::to_string(last) + "\nPlayersAllowed = *\n";
    written += 3;
  }
  return text;
}

void ReadLinesOnly(const std::string& text) {
  ByteStream stream(text);
  LineReader reader;
  LineReader::Start(stream, reader);
  std::string line;
  // The end of the text shows only in the shared io.ioStatus, so the loop depends on it being 0
  // once the reader has started.
  while (io.ioStatus == 0) {
    ReadTextLine(stream, line, reader);
    benchmark::DoNotOptimize(line.data());
  }
}

// The hulls are set up once, outside the timing. Each iteration starts the hull functions afresh
// and needs a new stream, as the last one has been read to its end; starting and promoting are
// therefore part of the figure.
void ReadHullFunctions(benchmark::State& state, const std::string& text) {
  Hulls hulls(HullNames());
  for (auto _ : state) {
    InitHullFunctions();
    ByteStream stream(text);
    ReadDefinitions(stream, true);
    PromoteUniversalFunctions();
  }
  // Lines are counted by their newlines and multiplied by the iterations; kIsRate then divides by
  // the time taken.
  state.counters["lines/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) *
                             static_cast<double>(std::count(text.begin(), text.end(), '\n')),
                         benchmark::Counter::kIsRate);
}

const std::string& RandomDefinitions() {
  static const std::string text = tools::RandomHullFunctionFile(18, kLines, HullNames());
  return text;
}

void HullfuncRandom(benchmark::State& state) {
  ReadHullFunctions(state, RandomDefinitions());
}

void HullfuncRandomLines(benchmark::State& state) {
  for (auto _ : state)
    ReadLinesOnly(RandomDefinitions());
}

void HullfuncGrowing10k(benchmark::State& state) {
  ReadHullFunctions(state, GrowingDefinitions(10000));
}

void HullfuncGrowing100k(benchmark::State& state) {
  ReadHullFunctions(state, GrowingDefinitions(100000));
}

// Gives the generator the name of every option in the table; the kept text serves both the figure
// and its floor, so they read the same lines.
const std::string& RandomConfiguration() {
  static const std::string text = [] {
    std::vector<std::string> names;
    for (size_t i = 0; i < kOptionCount; ++i)
      names.emplace_back(kOptionTable[i].name);
    return tools::RandomHostConfigFile(18, kLines, names);
  }();
  return text;
}

void PconfigRandom(benchmark::State& state) {
  for (auto _ : state) {
    AllocatePHostStores();
    ByteStream stream(RandomConfiguration());
    ConfigTally tally;
    ReadConfigFile(stream, true, tally);
    benchmark::DoNotOptimize(tally.lineCount);
  }
  // Releasing the stores and resetting the host table come after the loop, so neither is timed.
  ReleasePHostStores();
  ResetHostTable();
}

void PconfigRandomLines(benchmark::State& state) {
  for (auto _ : state)
    ReadLinesOnly(RandomConfiguration());
}

// The comma operator drops Register's result and yields the 0 that fills the array; the array
// exists only so that its initialiser registers the benchmarks before main runs. A floor must
// match the registered name of its benchmark letter for letter, or PrintRatios finds no time for
// it and leaves the row out. The 100000-line figure has the 10000-line one as its floor, so its
// ratio shows the growth directly: 50 ms against 5 ms prints 10.00x.
const int kRegistered[] = {
    (Register("read/hullfunc.txt lines only, 10000", HullfuncRandomLines)
         ->Unit(benchmark::kMillisecond),
     0),
    (Register("read/hullfunc.txt 10000 lines", HullfuncRandom,
              "read/hullfunc.txt lines only, 10000")
         ->Unit(benchmark::kMillisecond),
     0),
    (Register("read/hullfunc.txt 10000 lines, new function on all hulls each", HullfuncGrowing10k,
              "read/hullfunc.txt lines only, 10000")
         ->Unit(benchmark::kMillisecond),
     0),
    (Register("read/hullfunc.txt 100000 lines, new function on all hulls each", HullfuncGrowing100k,
              "read/hullfunc.txt 10000 lines, new function on all hulls each")
         ->Unit(benchmark::kMillisecond),
     0),
    (Register("read/pconfig.src lines only, 10000", PconfigRandomLines)
         ->Unit(benchmark::kMillisecond),
     0),
    (Register("read/pconfig.src 10000 lines", PconfigRandom, "read/pconfig.src lines only, 10000")
         ->Unit(benchmark::kMillisecond),
     0),
};

}  // namespace
}  // namespace hullcat::bench
