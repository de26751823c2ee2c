/*
 * Runs the program once through a tour in a scratch directory and turns what it left behind into
 * an ending and a list of broken checks. RunAndCheck writes the game files, starts the program and
 * classifies its exit. It then finds the injected failure in standard error and holds the messages
 * and the game directory against it. The checks append to one list, so a single run can break
 * several. Results stay in locals because the sweep calls RunAndCheck from several threads at
 * once.
 */
#include "sweep/sweep_run.h"

#include <chrono>
#include <filesystem>
#include <string_view>

#include "support/program_runner.h"
#include "support/scratch_dir.h"
#include "support/traced_text.h"

namespace hullcat::test {

namespace {

constexpr int kTimeoutSeconds = 10;
// The seed of the hull the main screen shows, so that every run takes the same steps.
const char* const kSeed = "7";
const char* const kFarewell = "Thank you for using Vantor.\n";
const char* const kFatalPrefix = "FATAL: ";
const char* const kOutOfMemoryReport = "Unexpected Runtime Error 203 - Out of Memory - at ";
const char* const kSRaceQuestion = "Delete the SRace file?";
const char* const kSRaceFile = "friday.dat";
// The dialogs draw their texts in font 0; the viewer shows the manual in font 1, so
// that what the manual says about these messages is not taken for one.
constexpr int kDialogFont = 0;

// Only ASCII letters change, whatever the locale; other bytes pass through as they are.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// The last component of a DOS or host name, without regard to case.
std::string BaseName(std::string_view name) {
  // Either separator counts, so "C:\GAME\Race.NM" and "/tmp/game/race.nm" both give "race.nm". The
  // result is lower case, so the names it is compared with must be too.
  const size_t slash = name.find_last_of("/\\");
  return Lower(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

bool IsResourceFile(std::string_view name) {
  const std::string base = BaseName(name);
  return base == "hullcat.res" || base == "vn.res";
}

// Files whose failed read the program may pass over without a word: the resources
// stand in for missing ones (a picture not drawn, a help text left out), the title
// gives way to the loading line, and the list of extra resource files is skipped.
bool ReadMayPassSilently(std::string_view name) {
  const std::string base = BaseName(name);
  return IsResourceFile(name) || base == "title.vn" || base == "vn-res.cfg";
}

// Every '\r' is dropped, and a last line without a newline still counts. "a\r\n\nb" gives "a", ""
// and "b", while "a\n" gives just "a".
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\r') continue;
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The operation the run failed, from its "HULLCAT_FAIL <kind>:<n> failed: <subject>"
// line.
struct FailedOperation {
  bool made = false;
  std::string kind;
  std::string subject;
};

// The text after the number belongs to the prefix, so a search for read:1 does not match a line
// about read:12. Without a matching line, the result has made == false.
FailedOperation FindFailedOperation(const std::string& err, const SweepRun& run) {
  const std::string prefix = "HULLCAT_FAIL " + run.kind + ":" + std::to_string(run.n) + " failed: ";
  for (const std::string& line : Lines(err)) {
    if (line.rfind(prefix, 0) == 0) return {true, run.kind, line.substr(prefix.size())};
  }
  return {};
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  // substr shortens the count to what is there, so a text shorter than the prefix compares
  // unequal.
  return text.substr(0, prefix.size()) == prefix;
}

// What each message claims went wrong, checked against the failure that was made.
void CheckCauses(const std::vector<std::string>& messages, const FailedOperation& failed,
                 std::vector<std::string>& broken) {
  // Works in two directions: first each message must fit the failure that was made, then a failure
  // that needs a report must have a message.
  auto blame = [&](const std::string& message, const std::string& why) {
    broken.push_back("\"" + message + "\" " + why);
  };
  const bool read = failed.made && failed.kind == "read";
  const bool open = failed.made && failed.kind == "open";
  for (const std::string& m : messages) {
    if (StartsWith(m, "Can't open resource file.")) {
      if (!open || !IsResourceFile(failed.subject)) blame(m, "but no resource file's open failed");
    } else if (StartsWith(m, "Can't open file ")) {
      // 16 is the length of "Can't open file ", and also of "Can't read file " below. Base names
      // are compared, so a difference in folder or case between the message and the failed
      // operation does not matter.
      if (!open || BaseName(m.substr(16)) != BaseName(failed.subject))
        blame(m, "but that file's open did not fail");
    } else if (StartsWith(m, "Can't read resource file.") ||
               StartsWith(m, "Error loading fonts.")) {
      if (!read || !IsResourceFile(failed.subject)) blame(m, "but no resource file's read failed");
    } else if (StartsWith(m, "Can't read file ")) {
      if (!read || BaseName(m.substr(16)) != BaseName(failed.subject))
        blame(m, "but no read of that file failed");
    } else if (StartsWith(m, "Read error")) {
      // This message is not checked for a file name, so a failed read of any file justifies it.
      if (!read) blame(m, "but no read failed");
    } else if (StartsWith(m, "Can't delete")) {
      if (!failed.made || failed.kind != "delete") blame(m, "but no deletion failed");
    }
    // Not part of the chain above, because the words may stand anywhere in a message, even in one
    // that a prefix has already matched.
    if (m.find("Out of memory") != std::string::npos && (!failed.made || failed.kind != "alloc")) {
      blame(m, "but no allocation failed");
    }
    // The game's files are sound: a failure must not be blamed on them.
    if (StartsWith(m, "Invalid ") || m.find("something wrong with your") != std::string::npos)
      blame(m, "but the game's files are sound");
  }
  if (read && !ReadMayPassSilently(failed.subject)) {
    bool reported = false;
    for (const std::string& m : messages) {
      // A "Can't read file" message counts only if it names the failed file; one about another
      // file leaves the read unreported.
      reported =
          reported || StartsWith(m, "Read error") ||
          (StartsWith(m, "Can't read file ") && BaseName(m.substr(16)) == BaseName(failed.subject));
    }
    if (!reported) broken.push_back("the failed read of " + failed.subject + " went unreported");
  }
  if (failed.made && failed.kind == "delete") {
    bool reported = false;
    for (const std::string& m : messages)
      reported = reported || StartsWith(m, "Can't delete");
    if (!reported)
      broken.push_back("the failed deletion of " + failed.subject + " went unreported");
  }
}

void CheckGameDirectory(const std::string& dir, const GameFiles& game, bool mayBeDeleted,
                        std::vector<std::string>& broken) {
  // Paths are joined by plain concatenation, so dir must end in a separator.
  for (const auto& [name, bytes] : game) {
    const std::string path = dir + name;
    if (!std::filesystem::exists(path)) {
      // The permission covers absence only: if the SRace file is still there, its bytes must be
      // unchanged like those of the others.
      if (!(name == kSRaceFile && mayBeDeleted)) broken.push_back(name + " is gone");
    } else if (ReadFileBytes(path) != bytes) {
      broken.push_back(name + " was changed");
    }
  }
  // The loop above looks only at expected names, so additions need this second pass. A
  // subdirectory counts as an addition too.
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (game.count(name) == 0) broken.push_back(name + " was added to the game directory");
  }
}

}  // namespace

// From "HULLCAT_FAIL count alloc:120,read:45" it takes alloc = 120 and read = 45. An item without
// a colon is skipped, and a kind that occurs twice keeps its later count. std::stoul throws if no
// number follows the colon.
std::map<std::string, unsigned> ParseFaultCounts(const std::string& err) {
  const std::string prefix = "HULLCAT_FAIL count ";
  std::map<std::string, unsigned> counts;
  for (const std::string& line : Lines(err)) {
    if (line.rfind(prefix, 0) != 0) continue;
    std::string_view rest = std::string_view(line).substr(prefix.size());
    while (!rest.empty()) {
      const size_t comma = rest.find(',');
      // For the last item comma is npos, and substr then takes the whole rest.
      const std::string_view item = rest.substr(0, comma);
      const size_t colon = item.find(':');
      if (colon != std::string_view::npos) {
        counts[std::string(item.substr(0, colon))] =
            static_cast<unsigned>(std::stoul(std::string(item.substr(colon + 1))));
      }
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
  }
  return counts;
}

RunOutcome RunAndCheck(const std::string& program, const GameFiles& game, const SweepRun& run) {
  // Has to live until the function returns, since the trace and the game directory are read after
  // the program has ended.
  ScratchDir work;
  const std::string gameDir = work.MakeDir("game");
  for (const auto& [name, bytes] : game)
    WriteFileBytes(gameDir + name, bytes);
  RunOptions options;
  options.workingDirectory = work.path();
  options.timeoutSeconds = kTimeoutSeconds;
  // An empty kind asks for the counting run. The sanitizer options turn leak detection off, let
  // the program install its own SIGSEGV handler, and stop at the first undefined behaviour report.
  options.env = {{"HULLCAT_VIDEO", "headless"},
                 {"HULLCAT_INPUT", run.tour},
                 {"HULLCAT_TRACE", work.File("trace.txt")},
                 {"HULLCAT_SEED", kSeed},
                 {"HULLCAT_SCREENSHOT", ""},
                 {"HULLCAT_FAIL",
                  run.kind.empty() ? std::string("count") : run.kind + ":" + std::to_string(run.n)},
                 {"ASAN_OPTIONS", "detect_leaks=0:allow_user_segv_handler=1"},
                 {"UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1"}};
  const auto start = std::chrono::steady_clock::now();
  const RunResult r = RunProgram(program, {gameDir}, options);
  RunOutcome outcome;
  outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  outcome.out = r.out;
  outcome.err = r.err;
  std::vector<std::string>& broken = outcome.broken;

  const std::vector<std::string> outLines = Lines(r.out);
  std::vector<std::string> fatal;
  for (const std::string& line : outLines) {
    // 7 is the length of kFatalPrefix; the message is kept without it, so that CheckCauses can
    // match its beginning.
    if (StartsWith(line, kFatalPrefix)) fatal.push_back(line.substr(7));
  }
  // Timeout and signal are tested first, so the exit code is judged only for a run that ended by
  // itself.
  if (r.timedOut) {
    outcome.ending = "did not end";
    broken.push_back("it did not end by itself within " + std::to_string(kTimeoutSeconds) + " s");
  } else if (r.signal != 0) {
    outcome.ending = "killed by signal " + std::to_string(r.signal);
    broken.push_back("it was killed by signal " + std::to_string(r.signal));
  } else if (r.exitCode == 0) {
    outcome.ending = "exit 0, the farewell";
    if (r.out.find(kFarewell) == std::string::npos) broken.push_back("exit 0 without the farewell");
  } else if (r.exitCode == 1 && fatal.size() == 1 && !outLines.empty() &&
             outLines.back() == kFatalPrefix + fatal.front()) {
    // A second FATAL line, or any output after the only one, sends the run to the last branch as
    // broken.
    outcome.ending = "exit 1, FATAL: " + fatal.front();
  } else if (r.exitCode == 255 && run.kind == "alloc" &&
             r.out.find(kOutOfMemoryReport) != std::string::npos) {
    // Accepted for allocation runs only; the same exit after a failed read is a broken check.
    outcome.ending = "exit 255, run-time error 203";
  } else {
    outcome.ending = "exit " + std::to_string(r.exitCode);
    broken.push_back("exit code " + std::to_string(r.exitCode) +
                     " without the output that goes with it");
  }
  if (r.err.find("Sanitizer") != std::string::npos ||
      r.err.find("runtime error:") != std::string::npos) {
    broken.push_back("a sanitizer report");
  }

  const FailedOperation failed =
      run.kind.empty() ? FailedOperation{} : FindFailedOperation(r.err, run);
  // The numbers come from an earlier counting run. If that run counted 45 reads and this one ends
  // before read 45, the two took different steps and the run tested nothing.
  if (!run.kind.empty() && !failed.made) {
    broken.push_back("the run never made " + run.kind + " " + std::to_string(run.n) +
                     " (the tour does not repeat itself)");
  }
  const std::vector<TracedText> trace = ReadTextTrace(work.File("trace.txt"));
  std::vector<std::string> messages = fatal;
  bool asked = false;
  for (const TracedText& t : trace) {
    if (t.font == kDialogFont) messages.push_back(t.text);
    // The question is looked for in every font, unlike the messages, which are taken from the
    // dialog font only.
    asked = asked || t.text.find(kSRaceQuestion) != std::string::npos;
  }
  CheckCauses(messages, failed, broken);
  // After a failed deletion the SRace file must still be there, even though the question was
  // shown.
  const bool deletionFailed = failed.made && failed.kind == "delete";
  CheckGameDirectory(gameDir, game, asked && !deletionFailed, broken);
  return outcome;
}

}  // namespace hullcat::test
