/*
 * Turns the argument list into settings and a CommandLine result, and composes the usage, help and
 * version texts. ParseCommandLine sorts each argument into long option, letter option or
 * directory. Letter options go straight into the settings, while the values of long options are
 * gathered in a LongOptions and checked by FinishLongOptions only after the last argument.
 * Mistakes are handed back as data, an offending parameter or a one-line error; ShowUsage is the
 * one function here that ends the program.
 */
#include "shell/command_line.h"

#include <algorithm>

#include "platform/host/console.h"
#include "platform/host/dos_files.h"
#include "platform/host/runtime.h"
#include "util/program_settings.h"
#include "util/strings.h"

namespace hullcat {

// The version is spelled out in this literal, so it has to change together with kProgramVersion,
// which VersionText uses.
const char* const kBannerLine =
    "Vantor Hullcat v1.1.20 - ship specifications - (c) 2026 the Hullcat developers";
const char* const kRightsNoticeLine = "Hullcat is (c) 2026 the Hullcat developers.";

namespace {

constexpr size_t kMaxArgumentLength = 80;
constexpr int kUsageExitCode = 1;

// These are the letters ApplyOptions acts on, in both cases, plus '?' and '/'. A new letter has to
// be added in both places: missing here, an option with that letter would be taken for a directory
// whenever one of that name exists.
bool IsOptionCharacter(char c) {
  switch (c) {
    case 'W':
    case 'w':
    case 'X':
    case 'x':
    case 'V':
    case 'v':
    case 'B':
    case 'b':
    case 'A':
    case 'a':
    case 'T':
    case 't':
    case '?':
    case '/':
      return true;
    default:
      return false;
  }
}

bool IsDirectory(const std::string& name) {
  uint16_t attributes = 0;
  return platform::DosGetAttributes(name, &attributes) == platform::kDosOk &&
         (attributes & platform::kAttrDirectory) != 0;
}

// On the host an absolute path begins with "/", the option prefix. Such an argument
// is a directory when it is not made of option characters only and it either names
// an existing directory or holds a further "/".
bool IsDirectoryArgument(const std::string& argument) {
  if (argument.empty() || argument[0] != '/') return false;
  // "/b/w" consists of option characters only and stays an option; "/home" is a directory if one
  // exists; "/home/x" is one by its second slash, existing or not.
  bool optionsOnly = true;
  for (char c : argument)
    optionsOnly = optionsOnly && IsOptionCharacter(c);
  if (optionsOnly) return false;
  return IsDirectory(argument) || argument.find('/', 1) != std::string::npos;
}

// The long options seen so far, checked together once all arguments are read.
struct LongOptions {
  std::optional<std::string> format;
  std::optional<std::string> output;
  std::optional<std::string> table;
};

constexpr const char* kEndOfOptions = "--";
constexpr const char* kSeeHelp = " (see hullcat --help)";

bool IsLongOption(const std::string& argument) {
  return argument.size() > 2 && argument[0] == '-' && argument[1] == '-';
}

std::string JoinedTableNames() {
  std::string joined;
  const auto& names = exporting::CsvTableNames();
  for (size_t i = 0; i < names.size(); ++i) {
    // Three names a, b and c come out as "a, b or c"; a single name gets no separator.
    if (i > 0) joined += i + 1 == names.size() ? " or " : ", ";
    joined += names[i];
  }
  return joined;
}

// Acts on the long option arguments[at] (and takes its value from the next argument
// when it has none of its own). Gives the complaint, empty when it was right.
std::string ApplyLongOption(const std::vector<std::string>& arguments, size_t& at,
                            LongOptions& options, CommandLine& result) {
  const std::string& argument = arguments[at];
  // For "--output=list.csv" the '=' is at 8, so the name is the 6 characters from 2, "output", and
  // the value starts at 9. Only the first '=' splits, so a value may contain more of them.
  const size_t equals = argument.find('=');
  const std::string name =
      argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
  std::optional<std::string> value;
  if (equals != std::string::npos) value = argument.substr(equals + 1);
  const std::string shown = "--" + name;

  if (name == "help" || name == "version") {
    if (value) return "option '" + shown + "' takes no value" + kSeeHelp;
    (name == "help" ? result.help : result.version) = true;
    return {};
  }
  std::optional<std::string>* slot = nullptr;
  if (name == "export") slot = &options.format;
  if (name == "output") slot = &options.output;
  if (name == "table") slot = &options.table;
  if (slot == nullptr) return "unrecognized option '" + shown + "'" + kSeeHelp;
  // Taking the next argument advances the caller's index through the reference, so the loop does
  // not read the value again as an argument. It is taken whatever it begins with: "--output
  // --help" names a file "--help".
  if (!value) {
    if (at + 1 >= arguments.size()) return "option '" + shown + "' needs a value" + kSeeHelp;
    value = arguments[++at];
  }
  *slot = *value;
  return {};
}

// Checks the long options together and makes the export request of them.
std::string FinishLongOptions(const LongOptions& options, CommandLine& result) {
  // Neither --output nor --table means anything alone. With none of the three given, exportRequest
  // stays empty and there is no complaint.
  if (!options.format) {
    if (options.output) return std::string("--output needs --export") + kSeeHelp;
    if (options.table) return std::string("--table needs --export=csv") + kSeeHelp;
    return {};
  }
  exporting::ExportRequest request;
  const auto format = exporting::ExportFormatFromName(*options.format);
  if (!format) return "unknown export format '" + *options.format + "'; use csv, json or html";
  request.format = *format;
  if (options.output) {
    // The empty name is refused before "-" is turned into an empty output, so an empty
    // request.output cannot come from a bare "--output=".
    if (options.output->empty()) return std::string("--output needs a file name") + kSeeHelp;
    request.output = *options.output == "-" ? std::string() : *options.output;
  }
  if (options.table) {
    if (request.format != exporting::ExportFormat::kCsv)
      return std::string("--table needs --export=csv") + kSeeHelp;
    const auto& names = exporting::CsvTableNames();
    if (std::find(names.begin(), names.end(), *options.table) == names.end())
      return "unknown table '" + *options.table + "'; use " + JoinedTableNames();
    request.table = *options.table;
  }
  // Reached only when each check has passed, so an error never comes with a half-filled request.
  result.exportRequest = request;
  return {};
}

// Acts on the characters of one option argument; gives the offending parameter.
std::optional<std::string> ApplyOptions(const std::string& argument) {
  std::string letters = argument.substr(1);
  // A lone "-" or "/" has no letters and is itself offending, with an empty parameter.
  if (letters.empty()) return letters;
  for (char c : letters) {
    switch (UpperCaseText(std::string(1, c))[0]) {
      case 'W':
        settings.optWindows = true;
        break;
      case 'X':
        settings.optForce256 = true;
        break;
      case 'V':
        settings.optVga16 = true;
        break;
      case 'B':
        settings.optMono = true;
        break;
      case 'A':
        settings.optNoExtraResources = true;
        break;
      case 'T':
        settings.optNoTitle = true;
        break;
      case '/':
        break;
      default:
        // The whole run of letters is handed back, not just the bad one: "/wq" sets optWindows,
        // then gives "wq". A '?' ends here too, and when it stands alone UsageText leaves out the
        // complaint.
        return letters;
    }
  }
  return std::nullopt;
}

}  // namespace

// A failed parse returns at once, but switches that earlier arguments set in settings stay set.
// --help and --version do not stop the loop, so a later mistake still gives an error.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine result;
  LongOptions longOptions;
  bool haveDirectory = false;
  bool optionsEnded = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& full = arguments[i];
    if (!optionsEnded && full == kEndOfOptions) {
      optionsEnded = true;
      continue;
    }
    if (!optionsEnded && IsLongOption(full)) {
      result.error = ApplyLongOption(arguments, i, longOptions, result);
      if (!result.error.empty()) return result;
      continue;
    }
    std::string argument = CutString(full, kMaxArgumentLength);
    bool isOption = !optionsEnded && !argument.empty() &&
                    (argument[0] == '-' || argument[0] == '/') && !IsDirectoryArgument(argument);
    if (isOption) {
      result.offending = ApplyOptions(argument);
      if (result.offending) return result;
      continue;
    }
    if (haveDirectory) {
      result.offending = argument;
      return result;
    }
    haveDirectory = true;
    // A path keeps its full length and its case: cut or upper-cased, it could name
    // another directory.
    settings.gameDirectory = full;
  }
  // Checked after the loop, so --table may come before the --export=csv it needs.
  result.error = FinishLongOptions(longOptions, result);
  return result;
}

std::string UsageText(const std::string& parameter) {
  std::string text;
  auto line = [&](const std::string& s) { text += s + "\n"; };
  line(kBannerLine);
  line("");
  if (parameter != "?") {
    line("Unknown parameter - " + parameter);
    line("");
  }
  line("Usage: HULLCAT [directory] [options]");
  line("");
  line("Valid options are:");
  line("/w\t\tForce Windows compatibility");
  line("/x\t\tForce 256 colors (ONLY for use with /w, USE AT YOUR OWN RISK!)");
  line("/v\t\tForce Standard VGA mode (16 colors)");
  line("/b\t\tBlack/White mode");
  line("/a\t\tIgnore additional resource files (vn-res.cfg)");
  line("/t\t\tSkip title banner");
  return text;
}

std::string HelpText() {
  std::string text = UsageText("?");
  auto line = [&](const std::string& s) { text += s + "\n"; };
  line("");
  line("Long options:");
  line("--export=FORMAT  write the ship list as FORMAT (csv, json or html) and end");
  line("                 without opening a window");
  line("--output=FILE    write the export to FILE instead of standard output");
  line("--table=TABLE    the table of a CSV export (default " + exporting::CsvTableNames().front() +
       "):");
  line("                 " + JoinedTableNames());
  line("--help           show this text and end");
  line("--version        show the version and end");
  return text;
}

std::string VersionText() {
  // The + 1 steps over the leading 'v' of kProgramVersion, giving "1.1.20".
  return std::string("hullcat (Vantor Hullcat) ") + (kProgramVersion + 1) + "\n" +
         kRightsNoticeLine + "\n";
}

void ShowUsage(const std::string& parameter) {
  platform::ConsoleWrite(UsageText(parameter));
  platform::Halt(kUsageExitCode);
}

}  // namespace hullcat
