// Line-by-line reading of text files on any stream, and the two file-name services
// (attributes, delete). Outcomes are reported through `io.ioStatus`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "io/stream.h"

namespace hullcat {

// The outcome of the last operation is io.ioStatus (io_state.h).
constexpr int16_t kIoEndOfFile = -1;
constexpr uint16_t kLineBufferSize = 128;
constexpr size_t kMaxLineLength = 255;

struct LineReader {
  uint16_t count = 0;
  uint16_t position = 0;
  uint8_t buffer[kLineBufferSize] = {};
  // The last line read was longer than kMaxLineLength and lost its end.
  bool lineCut = false;

  // Prepares the reader so that the first read refills the buffer; io.ioStatus := 0.
  static void Start(Stream& stream, LineReader& reader);
};

// Reads the next line (at most 255 characters; CRs are dropped, longer lines cut)
// and gives the character that ended it: 10, `terminator`, or 0 at the end of the
// file (a Ctrl-Z also ends the file), where io.ioStatus becomes -1.
char ReadLine(Stream& stream, std::string& line, LineReader& reader, char terminator);
char ReadTextLine(Stream& stream, std::string& line, LineReader& reader);

// The attribute word of a file or directory (by its whole name), 0 with io.ioStatus
// set to the DOS error code when it does not exist.
uint16_t GetFileAttributes(std::string_view name);

// Deletes a file; gives 0 or the DOS error code, which io.ioStatus also receives.
int16_t DeleteFile(std::string_view name);

}  // namespace hullcat
