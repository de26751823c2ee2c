// The text a viewer shows: up to 2000 lines read from a stream, each kept as a copy
// on the program's heap (nothing for an empty line), with a mark per line (plain,
// underlined, heading) and the column of the last search match in it.
//
// Loading reads lines with form feed as a further line end, expands tabs to stops
// after columns 8, 16, 24, ... and drops trailing spaces. A line made only of "="
// or "-" characters is not kept: it makes the line above it a heading ("=") or
// underlined ("-"). The first line of a file is always kept as it is.
//
// The tables (line pointers and marks) take 20000 bytes of the program's heap; the
// lines take what they need. Loading stops at the 2000th line, or at the first line
// the heap has no room for (that line is counted, and stays empty).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "io/stream.h"

namespace hullcat {

constexpr int kMaxTextLines = 2000;
// What the loader and the memory check ask for: the line table and the marks.
constexpr int32_t kTextTablesBytes = 20000;
constexpr int kTabStop = 8;
constexpr char kFormFeed = 12;

enum LineMark : uint8_t {
  kPlainLine = 0,
  kUnderlinedLine = 1,
  kHeadingLine = 2,
};

enum LoadStop : int {
  kLoadGoOn = 0,
  kLoadTooManyLines = 1,
  kLoadOutOfMemory = 2,
  kLoadReadError = 3,  // the host failed a read: the text ends where it stood
};

// Replaces every TAB by the spaces up to the next stop after a multiple of 8
// columns; the line stays at most 255 characters.
void ExpandTabs(std::string& line);

class TextDocument {
 public:
  TextDocument() = default;
  ~TextDocument();
  TextDocument(const TextDocument&) = delete;
  TextDocument& operator=(const TextDocument&) = delete;

  // Takes the zeroed tables from the heap; false (and nothing held) without room.
  bool Allocate();
  // Gives back every line and the tables.
  void Free();
  bool allocated() const { return textLines_ != nullptr; }

  // Reads the stream to its end (or a stop) and gives the stop code.
  LoadStop Load(Stream& stream);
  // Adds one line read from a file (tabs already expanded).
  LoadStop AddLine(std::string_view line);

  int lineCount() const { return lineCount_; }
  // Line n (1-based); empty beyond the lines loaded.
  std::string_view Line(int n) const;
  LineMark Mark(int n) const;
  // The 1-based column of the last search match in line n, 0 for none.
  int MatchColumn(int n) const;
  void SetMatchColumn(int n, int column);

 private:
  bool Valid(int n) const { return textLines_ != nullptr && n >= 1 && n <= lineCount_; }

  uint8_t** textLines_ = nullptr;  // kMaxTextLines entries
  // The marks of lines 1..2000, then their match columns: 4000 bytes.
  uint8_t* lineMarks_ = nullptr;
  int lineCount_ = 0;
};

}  // namespace hullcat
