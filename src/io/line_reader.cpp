#include "io/line_reader.h"

#include "io/io_state.h"
#include "platform/host/dos_files.h"

namespace hullcat {

namespace {

constexpr char kLineFeed = 10;
constexpr char kCarriageReturn = 13;
constexpr char kEndOfFileMark = 26;

}  // namespace

void LineReader::Start(Stream&, LineReader& reader) {
  reader.position = 1;
  reader.count = 0;
  io.ioStatus = 0;
}

char ReadLine(Stream& stream, std::string& line, LineReader& reader, char terminator) {
  line.clear();
  reader.lineCut = false;
  for (;;) {
    if (reader.position >= reader.count) {
      reader.count = stream.Read(reader.buffer, kLineBufferSize);
      reader.position = 0;
      if (reader.count == 0 || stream.status != kStreamOk) {
        io.ioStatus = kIoEndOfFile;
        return 0;
      }
    }
    char c = static_cast<char>(reader.buffer[reader.position++]);
    if (c == kLineFeed) return kLineFeed;
    if (c == terminator) return terminator;
    if (c == kCarriageReturn) continue;
    if (c == kEndOfFileMark) {
      io.ioStatus = kIoEndOfFile;
      return 0;
    }
    if (line.size() < kMaxLineLength) {
      line += c;
    } else {
      reader.lineCut = true;
    }
  }
}

char ReadTextLine(Stream& stream, std::string& line, LineReader& reader) {
  return ReadLine(stream, line, reader, kLineFeed);
}

uint16_t GetFileAttributes(std::string_view name) {
  uint16_t attributes = 0;
  int16_t result = platform::DosGetAttributes(name, &attributes);
  io.ioStatus = result;
  return result == platform::kDosOk ? attributes : 0;
}

int16_t DeleteFile(std::string_view name) {
  int16_t result = platform::DosDelete(name);
  io.ioStatus = result;
  return result;
}

}  // namespace hullcat
