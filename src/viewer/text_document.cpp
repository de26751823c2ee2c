#include "viewer/text_document.h"

#include <utility>

#include "io/io_state.h"
#include "io/line_reader.h"
#include "io/memory.h"
#include "io/memory_guard.h"
#include "util/strings.h"

namespace hullcat {

namespace {

constexpr char kTab = 9;
constexpr uint32_t kLineTableBytes = kMaxTextLines * sizeof(uint8_t*);
constexpr uint32_t kMarkBytes = 2 * kMaxTextLines;

// A row of one character repeated, "=" or "-", marks the line above it.
LineMark UnderlineMark(std::string_view line) {
  if (line.empty() || (line[0] != '=' && line[0] != '-')) return kPlainLine;
  if (line.find_first_not_of(line[0]) != std::string_view::npos) return kPlainLine;
  return line[0] == '=' ? kHeadingLine : kUnderlinedLine;
}

}  // namespace

void ExpandTabs(std::string& line) {
  // A TAB at 1-based position p becomes a space when p is a stop; otherwise a space
  // goes in before it and it is looked at again one place on: so it becomes the
  // spaces up to and including the next stop. Made in one pass; the line is cut to
  // its longest length when a space went in.
  const size_t first = line.find(kTab);
  if (first == std::string::npos) return;
  std::string expanded(line, 0, first);
  for (size_t i = first; i < line.size(); ++i) {
    if (line[i] != kTab) {
      expanded += line[i];
      continue;
    }
    do {
      expanded += ' ';
    } while (expanded.size() % kTabStop != 0);
  }
  if (expanded.size() > line.size() && expanded.size() > kMaxStringLength)
    expanded.resize(kMaxStringLength);
  line = std::move(expanded);
}

TextDocument::~TextDocument() {
  Free();
}

bool TextDocument::Allocate() {
  Free();
  textLines_ = static_cast<uint8_t**>(AllocZeroed(kLineTableBytes));
  lineMarks_ = static_cast<uint8_t*>(AllocZeroed(kMarkBytes));
  if (textLines_ == nullptr || lineMarks_ == nullptr) {
    Free();
    return false;
  }
  return true;
}

void TextDocument::Free() {
  if (textLines_ != nullptr) {
    for (int i = 0; i < lineCount_; ++i)
      DisposeString(textLines_[i]);
  }
  FreeBlock(textLines_);
  FreeBlock(lineMarks_);
  textLines_ = nullptr;
  lineMarks_ = nullptr;
  lineCount_ = 0;
}

LoadStop TextDocument::Load(Stream& stream) {
  LineReader reader;
  LineReader::Start(stream, reader);
  LoadStop stop = kLoadGoOn;
  std::string line;
  while (io.ioStatus == 0 && stop == kLoadGoOn) {
    ReadLine(stream, line, reader, kFormFeed);
    ExpandTabs(line);
    stop = AddLine(line);
  }
  // The line reader takes a failed read for the end of the file; the stream knows.
  if (stop == kLoadGoOn && HostFailed(stream)) stop = kLoadReadError;
  return stop;
}

LoadStop TextDocument::AddLine(std::string_view line) {
  if (textLines_ == nullptr || lineCount_ >= kMaxTextLines) return kLoadTooManyLines;
  while (!line.empty() && line.back() == ' ')
    line.remove_suffix(1);
  if (lineCount_ > 0) {
    if (const LineMark mark = UnderlineMark(line); mark != kPlainLine) {
      lineMarks_[lineCount_ - 1] = mark;
      return kLoadGoOn;
    }
  }
  ++lineCount_;
  if (line.empty()) return kLoadGoOn;
  if (!EnsureMemory(static_cast<int32_t>(line.size() + 1), kFailSilently)) return kLoadOutOfMemory;
  textLines_[lineCount_ - 1] = NewString(line);
  return textLines_[lineCount_ - 1] != nullptr ? kLoadGoOn : kLoadOutOfMemory;
}

std::string_view TextDocument::Line(int n) const {
  if (!Valid(n) || textLines_[n - 1] == nullptr) return {};
  const uint8_t* p = textLines_[n - 1];
  return std::string_view(reinterpret_cast<const char*>(p + 1), p[0]);
}

LineMark TextDocument::Mark(int n) const {
  return Valid(n) ? static_cast<LineMark>(lineMarks_[n - 1]) : kPlainLine;
}

int TextDocument::MatchColumn(int n) const {
  return Valid(n) ? lineMarks_[kMaxTextLines + n - 1] : 0;
}

void TextDocument::SetMatchColumn(int n, int column) {
  if (Valid(n)) lineMarks_[kMaxTextLines + n - 1] = static_cast<uint8_t>(column);
}

}  // namespace hullcat
