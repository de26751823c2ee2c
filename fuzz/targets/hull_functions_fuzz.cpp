// hullfunc.txt, or the %hullfunc section of shiplist.txt (the first byte says which),
// over a small ship list; then the universal functions, and every hull's function
// list collected, sorted and described as the screens do.
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "hullfunc/assignment_store.h"
#include "hullfunc/definition_file.h"
#include "hullfunc/function_queries.h"
#include "hullfunc/function_texts.h"
#include "io/byte_stream.h"
#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  hullcat::fuzz::RunInput([&] {
    using namespace hullcat;
    hullcat::fuzz::LoadNamedHulls(1 + data[0] % 24);
    InitHullFunctions();
    ByteStream stream(std::vector<uint8_t>(data + 1, data + size));
    ReadDefinitions(stream, (data[0] & 0x80) == 0);
    PromoteUniversalFunctions();
    for (int hull = 0; hull <= ships.hullCount + 1; ++hull) {
      const int count = CollectHullFunctions(hull, nullptr, 0, 0, kAllPlayers, kAllLevels, 0);
      std::vector<FunctionEntry> entries(static_cast<size_t>(count));
      CollectHullFunctions(hull, entries.data(), count, 0, kAllPlayers, kAllLevels, 0);
      SortFunctionList(entries.data(), count, CompareFunctionEntries, 0x0004);
      for (const FunctionEntry& entry : entries)
        FunctionDetailText(entry, 50, nullptr, 0);
    }
  });
  return 0;
}
