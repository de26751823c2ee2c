#include "shell/startup.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/config_reader.h"
#include "graphics/graphics_mode.h"
#include "graphics/title_picture.h"
#include "graphics/viewport.h"
#include "hullfunc/assignment_store.h"
#include "hullfunc/definition_file.h"
#include "io/data_files.h"
#include "io/fatal_error.h"
#include "io/io_state.h"
#include "io/line_reader.h"
#include "io/memory.h"
#include "io/resource_file.h"
#include "platform/display/display.h"
#include "platform/host/clock.h"
#include "platform/host/console.h"
#include "platform/host/dos_files.h"
#include "platform/host/fault_injection.h"
#include "platform/host/output_files.h"
#include "platform/host/process.h"
#include "platform/host/quit_request.h"
#include "platform/host/runtime.h"
#include "shell/command_line.h"
#include "shell/data_directory.h"
#include "shell/exit_handler.h"
#include "shell/export_run.h"
#include "shell/hook_setup.h"
#include "shell/keypad_hook.h"
#include "shell/main_loop.h"
#include "shell/main_window.h"
#include "shell/shown_hull.h"
#include "shell/window_icon.h"
#include "shiplist/component_files.h"
#include "shiplist/hull_file.h"
#include "shiplist/race_mapping.h"
#include "shiplist/race_names.h"
#include "shiplist/short_names.h"
#include "util/program_settings.h"
#include "util/strings.h"

namespace hullcat {

namespace {

constexpr int kMissingDirectoryExitCode = 1;

constexpr int kBadSettingExitCode = 1;

constexpr int kBadLongOptionExitCode = 1;

bool titleShown = false;
uint32_t startTicks = 0;
std::optional<uint32_t> randomSeed;

std::string WithDelimiter(const std::string& directory) {
  if (directory.empty() || IsPathDelimiter(directory.back())) return directory;
  return directory + "/";
}

// Whether the directory path, without its closing delimiters, names something that
// is not a directory (a file given where the game directory belongs).
bool NamesAFile(std::string path) {
  while (!path.empty() && IsPathDelimiter(path.back()))
    path.pop_back();
  if (path.empty()) return false;
  const uint16_t attributes = GetFileAttributes(path);
  return io.ioStatus == 0 && (attributes & platform::kAttrDirectory) == 0;
}

// The heap size a HULLCAT_HEAP_LIMIT value asks for: decimal digits only; sizes
// beyond what the heap can count are its largest size.
std::optional<uint32_t> HeapLimitFromSetting(const std::string& value) {
  uint64_t bytes = 0;
  const char* end = value.data() + value.size();
  const auto [at, error] = std::from_chars(value.data(), end, bytes);
  if (value.empty() || at != end) return std::nullopt;
  if (error == std::errc::result_out_of_range) return UINT32_MAX;
  if (error != std::errc()) return std::nullopt;
  return bytes > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(bytes);
}

}  // namespace

void ApplyHostSettings() {
  if (auto limit = platform::HostSetting("HULLCAT_HEAP_LIMIT")) {
    const auto bytes = HeapLimitFromSetting(*limit);
    if (!bytes) {
      platform::ConsoleWriteLine("HULLCAT_HEAP_LIMIT must be a number of bytes, not '" + *limit +
                                 "'.");
      platform::Halt(kBadSettingExitCode);
    }
    SetHeapLimit(*bytes);
  }
  platform::FaultPlan faults;
  if (auto setting = platform::HostSetting("HULLCAT_FAIL")) {
    const auto plan = platform::ParseFaultPlan(*setting);
    if (!plan) {
      platform::ConsoleWriteLine(platform::FaultPlanError(*setting));
      platform::Halt(kBadSettingExitCode);
    }
    faults = *plan;
  }
  platform::SetFaultPlan(faults);
  randomSeed.reset();
  if (auto seed = platform::HostSetting("HULLCAT_SEED")) {
    randomSeed = SeedFromSetting(*seed);
    if (!randomSeed) {
      platform::ConsoleWriteLine("HULLCAT_SEED must be a number from 0 to 4294967295, not '" +
                                 *seed + "'.");
      platform::Halt(kBadSettingExitCode);
    }
  }
}

void CheckGameDirectory() {
  if (settings.gameDirectory.empty()) return;
  settings.gameDirectory = WithDelimiter(settings.gameDirectory);
  GetFileAttributes(settings.gameDirectory + ".");
  if (io.ioStatus == 0) return;
  // Shown upper-cased; the files are looked for under the name as the user spelled
  // it, which tells apart directories whose names differ only in case.
  const char* problem =
      NamesAFile(settings.gameDirectory) ? "is not a directory" : "does not exist";
  platform::ConsoleWriteLine("The specified game directory, '" +
                             UpperCaseText(settings.gameDirectory) + "', " + problem + ".");
  platform::Halt(kMissingDirectoryExitCode);
}

void OpenMainResources() {
  io.theResources = nullptr;
  FileStream* stream =
      OpenFileStream(settings.programDirectory + "HULLCAT.RES", platform::kOpenReadOnly);
  if (stream == nullptr) {
    stream = OpenFileStream(settings.programDirectory + "VN.RES", platform::kOpenReadOnly);
  }
  ResourceFailure why = ResourceFailure::kMissing;
  if (stream != nullptr) io.theResources = ResourceFile::Open(stream, &why);
  if (io.theResources == nullptr) {
    FatalError(why == ResourceFailure::kNoMemory    ? "Out of memory"
               : why == ResourceFailure::kReadError ? "Can't read resource file."
                                                    : "Can't open resource file.");
  }
}

void LoadExtraResources() {
  FileStream* list =
      OpenFileStream(settings.programDirectory + "vn-res.cfg", platform::kOpenReadOnly);
  if (list == nullptr) return;
  LineReader reader;
  LineReader::Start(*list, reader);
  std::string line;
  while (io.ioStatus == 0) {
    ReadTextLine(*list, line, reader);
    size_t comment = line.find(';');
    // A name that ran past the line's length is not a name of a file: its first
    // part might name another one.
    if (reader.lineCut && comment == std::string::npos) continue;
    if (comment != std::string::npos) line.resize(comment);
    TrimSpaces(line);
    if (line.empty()) continue;
    // A file that does not open is skipped; its error must not end the list.
    int16_t readerStatus = io.ioStatus;
    FileStream* stream = OpenFileStream(settings.programDirectory + line, platform::kOpenReadOnly);
    io.ioStatus = readerStatus;
    if (stream == nullptr) continue;
    ResourceFile* extra = ResourceFile::Open(stream);
    if (extra == nullptr) continue;
    extra->Append(io.theResources);
    io.theResources = extra;
  }
  delete list;
}

void OpenResourceFiles() {
  OpenMainResources();
  if (!settings.optNoExtraResources) LoadExtraResources();
}

void LoadShipListFiles() {
  // Race names.
  LoadRaceNames();

  // Hulls and their classes.
  LoadHullSpecs();
  ClassifyHulls();

  // Engines, beams, torpedo systems and the truehull table.
  LoadComponentSpecs();

  // Short names.
  LoadShortNames();

  // Race mapping.
  LoadRaceMapping();
}

void LoadHostSettingsAndFunctions(bool interactive) {
  // Host configuration.
  ReadHostConfiguration(interactive);

  // Hull functions.
  InitHullFunctions();
  LoadHullFunctions();
}

void Shutdown() {
  DoneGraphics();
  delete io.theResources;
  io.theResources = nullptr;
  FreeHullSpecs();
  platform::ConsoleWriteLine("Thank you for using Vantor.");
  platform::ConsoleWriteLine(kRightsNoticeLine);
  platform::ConsoleWriteLine("");
}

void RunHullcat(int argc, char** argv) {
  // Run-time initialisation.
  platform::InstallFaultHandlers();
  platform::InstallQuitSignals();
  InstallProgramHooks();
  ApplyHostSettings();
  platform::StartDisplay();

  // Where the program's files are (beside it, or where it was installed); the
  // current directory until a game directory is given.
  settings.programDirectory =
      FindDataDirectory(platform::ProgramPath(argc > 0 ? argv[0] : nullptr));
  settings.gameDirectory.clear();

  // From here on every way out runs the exit handler.
  InstallExitHandler();
  settings.optNoTitle = false;

  // Command line.
  std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const CommandLine commandLine = ParseCommandLine(arguments);
  if (commandLine.offending) ShowUsage(*commandLine.offending);
  if (!commandLine.error.empty()) {
    platform::WriteErrorLine("hullcat: " + commandLine.error);
    platform::Halt(kBadLongOptionExitCode);
  }
  if (commandLine.help || commandLine.version) {
    platform::ConsoleWrite(commandLine.help ? HelpText() : VersionText());
    platform::Halt(0);
  }
  if (commandLine.exportRequest) RunExport(*commandLine.exportRequest);

  // Game directory.
  CheckGameDirectory();

  // Title picture.
  titleShown = !settings.optNoTitle && ShowTitlePicture(settings.programDirectory + "title.vn",
                                                        kTitleVideoMemory, true) == 0;

  // Without a title, say what is happening.
  if (!titleShown) platform::ConsoleWrite("Loading main data files...");

  // The title stays up a moment from here on (timed by the graphics start).
  startTicks = platform::BiosTicks();

  // Resource files, and the window's icon from them.
  OpenResourceFiles();
  SetWindowIconFromResources();

  // Race names, hulls, components, truehull table, short names, race mapping.
  LoadShipListFiles();

  // Graphics.
  InitGraphics(titleShown, startTicks);

  // Keyboard hook.
  InstallKeypadHook();

  // Clip.
  ResetClip();

  // The hull the main screen shows.
  SeedRandomGenerator(randomSeed);
  PickShownHull();

  // Main window.
  BuildMainWindow();

  // Host configuration and hull functions.
  LoadHostSettingsAndFunctions(true);

  // Main loop.
  RunMainLoop();

  // Shutdown.
  CloseMainWindow();
  Shutdown();
  platform::Halt(0);
}

}  // namespace hullcat
