// The text trace: with the host setting HULLCAT_TRACE=<file>, every string the text
// operations draw is appended to that file as one line
//   <x> <y> <font slot> <colour> <text>
// with x and y the absolute top left corner of the text (after alignment and
// origin), and the text in UTF-8. End-to-end tests read it to check what a screen
// shows where.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hullcat {

void TraceText(int x, int y, uint8_t slot, uint8_t color, std::string_view text);

// The trace file; by default the host setting, read on first use. Tests set it
// directly (nothing: no trace).
void SetTextTraceFile(std::optional<std::string> path);

}  // namespace hullcat
