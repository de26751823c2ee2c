/*
 * Appends drawn strings to a trace file whose path is settled once and then kept in file-level
 * state.
 */
#include "graphics/text_trace.h"

#include "platform/host/cp437.h"
#include "platform/host/host_log.h"
#include "platform/host/process.h"

namespace hullcat {

namespace {

bool traceFileKnown = false;
std::optional<std::string> traceFile;

}  // namespace

void SetTextTraceFile(std::optional<std::string> path) {
  traceFile = std::move(path);
  traceFileKnown = true;
}

void TraceText(int x, int y, uint8_t slot, uint8_t color, std::string_view text) {
  // The flag is separate from the path because "no trace" is an answer too, and must not cause a
  // new lookup for every string. A path set before the first text keeps the host setting from
  // being read.
  if (!traceFileKnown) SetTextTraceFile(platform::HostSetting("HULLCAT_TRACE"));
  if (!traceFile || text.empty()) return;
  const std::string line = std::to_string(x) + " " + std::to_string(y) + " " +
                           std::to_string(slot) + " " + std::to_string(color) + " " +
                           platform::Cp437ToUtf8(text);
  platform::AppendHostLine(*traceFile, line);
}

}  // namespace hullcat
