// The text viewer's file: loaded as the viewer loads it, every line and mark
// read back, and searched for a key taken from the text itself.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "io/byte_stream.h"
#include "viewer/text_document.h"
#include "viewer/text_search.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hullcat::fuzz::RunInput([&] {
    using namespace hullcat;
    TextDocument document;
    if (!document.Allocate()) return;
    ByteStream stream(std::vector<uint8_t>(data, data + size));
    document.Load(stream);
    for (int n = 0; n <= document.lineCount() + 1; ++n) {
      document.Line(n);
      document.Mark(n);
    }
    const std::string key(document.Line(document.lineCount() / 2).substr(0, 5));
    int top = MarkMatches(document, key, 1);
    for (int steps = 0; top != 0 && steps < 50; ++steps) {
      ColumnShowingMatch(0, document.MatchColumn(top));
      top = NextMatchLine(document, top);
    }
  });
  return 0;
}
