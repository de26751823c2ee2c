#include "io/line_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "io/io_state.h"
#include "platform/host/dos_files.h"

namespace hullcat {

namespace {

constexpr char kLineFeed = 10;
constexpr char kCarriageReturn = 13;
constexpr char kEndOfFileMark = 26;

bool IsStop(char c, char terminator) {
  return c == kLineFeed || c == terminator || c == kCarriageReturn || c == kEndOfFileMark;
}

// The first character from `from` on that ends the line or is dropped, or `end`.
// Eight at a time first: every such character but the terminator lies at or below
// the end-of-file mark, and a word without a byte that low or equal to the
// terminator holds none.
const char* FindStop(const char* from, const char* end, char terminator) {
  constexpr uint64_t kOnes = 0x0101010101010101ULL;
  constexpr uint64_t kHighBits = 0x8080808080808080ULL;
  const uint64_t terminators = kOnes * static_cast<uint8_t>(terminator);
  for (;;) {
    for (; end - from >= 8; from += 8) {
      uint64_t word;
      std::memcpy(&word, from, sizeof word);
      const uint64_t low = (word - kOnes * (kEndOfFileMark + 1)) & ~word & kHighBits;
      const uint64_t other = word ^ terminators;
      const uint64_t same = (other - kOnes) & ~other & kHighBits;
      if ((low | same) != 0) break;
    }
    const char* const last = end - from > 8 ? from + 8 : end;
    for (; from < last; ++from) {
      if (IsStop(*from, terminator)) return from;
    }
    if (from == end) return end;
  }
}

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
    // The run of plain characters up to the next one that ends the line or is
    // dropped joins the line at once, as far as the line has room.
    const auto* from = reinterpret_cast<const char*>(reader.buffer + reader.position);
    const auto* end = reinterpret_cast<const char*>(reader.buffer + reader.count);
    const char* at = FindStop(from, end, terminator);
    const auto run = static_cast<size_t>(at - from);
    const size_t room = kMaxLineLength - std::min<size_t>(line.size(), kMaxLineLength);
    line.append(from, std::min(run, room));
    if (run > room) reader.lineCut = true;
    reader.position += static_cast<uint16_t>(run);
    if (at == end) continue;
    const char c = *at;
    reader.position++;
    if (c == kLineFeed) return kLineFeed;
    if (c == terminator) return terminator;
    if (c == kCarriageReturn) continue;
    io.ioStatus = kIoEndOfFile;  // the end-of-file mark
    return 0;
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
