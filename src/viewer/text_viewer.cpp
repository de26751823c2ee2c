#include "viewer/text_viewer.h"

#include <string>

#include "io/data_files.h"
#include "io/io_state.h"
#include "io/memory_guard.h"
#include "platform/host/dos_files.h"
#include "ui/dialogs/input_box.h"
#include "ui/dialogs/message_box.h"
#include "ui/event.h"
#include "ui/event_queue.h"
#include "ui/modal_run.h"
#include "ui/wait_window.h"
#include "ui/window_stack.h"
#include "util/strings.h"
#include "viewer/text_document.h"
#include "viewer/text_search.h"
#include "viewer/text_view_window.h"
#include "viewer/viewer_state.h"

namespace hullcat {

namespace {

constexpr size_t kMaxTruncationMessageLength = 63;
constexpr int kSearchBoxWidth = 320;

// The file being shown: the data file stream or a stream of its own.
class OpenedText {
 public:
  explicit OpenedText(std::string_view path) {
    if (!HasDirectory(path)) {
      OpenDataFile(path, 0);
      stream_ = io.dataStream;
      isDataFile_ = stream_ != nullptr;
    }
    if (stream_ == nullptr) stream_ = OpenFileStream(path, platform::kOpenReadOnly);
  }
  ~OpenedText() { Close(); }
  OpenedText(const OpenedText&) = delete;
  OpenedText& operator=(const OpenedText&) = delete;

  Stream* stream() const { return stream_; }
  void Close() {
    if (isDataFile_) {
      CloseDataFile();
    } else {
      delete stream_;
    }
    stream_ = nullptr;
    isDataFile_ = false;
  }

 private:
  static bool HasDirectory(std::string_view path) {
    for (char c : path) {
      if (IsPathDelimiter(c)) return true;
    }
    return false;
  }

  Stream* stream_ = nullptr;
  bool isDataFile_ = false;
};

LoadStop LoadWithWaitBox(TextDocument& document, Stream& stream) {
  auto* wait = new WaitWindow();
  OpenWindow(wait, true);
  const LoadStop stop = document.Load(stream);
  if (wait != nullptr) CloseWindow(cwRepaint);
  return stop;
}

void ReportTruncation(LoadStop stop, int lineCount) {
  const char* const cause = stop == kLoadOutOfMemory ? "Out of memory"
                            : stop == kLoadReadError ? "Read error"
                                                     : "File too long";
  const std::string text =
      std::string(cause) + ", truncated after " + IntToString(lineCount) + " lines.";
  MessageBox(CutString(text, kMaxTruncationMessageLength), "");
}

// The last search of this showing of the text that found something: its key (upper
// case) and the line it showed.
struct FoundMatch {
  std::string key;
  int line = 0;
};

// Asks for the text, marks its matches and has the window show the line found: the
// first from the top line, or, searching again for the text just found, the next
// after the line found.
void Search(TextDocument& document, const TextViewWindow& window, FoundMatch& found) {
  if (!InputBox(viewer.viewerSearchText, kMaxViewerSearchLength, "Search",
                "Enter Search Text:", kSearchBoxWidth, 0) ||
      viewer.viewerSearchText.empty()) {
    return;
  }
  const std::string key = UpperCaseText(CutString(viewer.viewerSearchText, kMaxSearchKeyLength));
  const bool again = found.line != 0 && key == found.key;
  const int line = again ? MarkMatchesAfter(document, key, found.line)
                         : MarkMatches(document, key, window.topLine);
  found = {key, line};
  if (line != 0) {
    PostCommand(CommandId(ViewerCommand::kShowMatch), static_cast<int16_t>(line));
  } else {
    MessageBox("Search text not found.", "Search");
  }
}

void RunViewer(TextDocument& document, TextViewWindow* window) {
  FoundMatch found;
  RunModalLoop(0, [&](const Event& event) {
    if (event.kind != evCommand) return ModalEnd::kGoOn;
    if (event.code == CommandId(ViewerCommand::kSearch)) Search(document, *window, found);
    return event.code == cmCancel ? ModalEnd::kCloseDeferred : ModalEnd::kGoOn;
  });
}

}  // namespace

TextViewWindow* OpenTextViewer(std::string_view path, TextDocument& document) {
  if (path.empty()) return nullptr;
  OpenedText file(path);
  if (file.stream() == nullptr) {
    MessageBox("Can't open file " + std::string(path), "");
    return nullptr;
  }
  if (!EnsureMemory(kTextTablesBytes, kFailSilently)) return nullptr;
  if (!document.Allocate()) return nullptr;
  // The window is made before the lines take what memory there is, so that a text
  // too big for the memory can still be shown as far as it was read.
  auto* window = MakeTextViewWindow(document, viewer.viewerSearchText);
  if (window == nullptr) {
    ShowOutOfMemory();
    return nullptr;
  }
  const LoadStop stop = LoadWithWaitBox(document, *file.stream());
  file.Close();
  if (stop != kLoadGoOn) ReportTruncation(stop, document.lineCount());
  OpenWindow(window, true);
  return window;
}

void ViewTextFile(std::string_view path) {
  TextDocument document;
  if (TextViewWindow* window = OpenTextViewer(path, document); window != nullptr)
    RunViewer(document, window);
}

}  // namespace hullcat
