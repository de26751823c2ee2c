// Writing the program's output files: a file is replaced whole or not at all, and
// standard output can be kept for an export while the console's texts go to the
// standard error stream.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hullcat::platform {

// Writes `bytes` as the file `path`: first into a new temporary file beside it (in
// the same directory, so that the rename stays within one file system), flushed to
// the disk, then renamed over `path`. An existing file keeps its permission bits; a
// new one gets those the process's file mask allows. On failure the temporary file
// is removed, `path` is as it was, and the result says what went wrong in one line.
std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view bytes);

// From now on the console's texts (ConsoleWrite, FATAL lines) go to the standard
// error stream; what WriteStandardOutput writes goes where standard output went.
void DivertConsoleToStandardError();

// Writes to the standard output as it was before any diversion; false when not all
// of it could be written.
bool WriteStandardOutput(std::string_view bytes);

// One line to the standard error stream.
void WriteErrorLine(std::string_view text);

}  // namespace hullcat::platform
