// The text trace read back: one entry for each string the program drew (see
// graphics/text_trace.h for the format of its lines).
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace hullcat::test {

struct TracedText {
  int x = 0, y = 0, font = 0, color = 0;
  std::string text;
  bool operator==(const TracedText&) const = default;
};

// As the trace has it, `x y font colour "text"`, for the messages of failed tests.
void PrintTo(const TracedText& traced, std::ostream* out);

// The entries of a trace file's bytes, in the order they were drawn.
std::vector<TracedText> ParseTextTrace(const std::string& bytes);

// The entries of the trace file at `path` (none when it is missing).
std::vector<TracedText> ReadTextTrace(const std::string& path);

}  // namespace hullcat::test
