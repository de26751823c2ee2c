#include "shell/command_line.h"

#include "platform/host/console.h"
#include "platform/host/dos_files.h"
#include "platform/host/runtime.h"
#include "util/program_settings.h"
#include "util/strings.h"

namespace hullcat {

const char* const kBannerLine =
    "Vantor Hullcat v1.1.20 - ship specifications - (c) 2026 the Hullcat developers";
const char* const kRightsNoticeLine = "Hullcat is (c) 2026 the Hullcat developers.";

namespace {

constexpr size_t kMaxArgumentLength = 80;
constexpr int kUsageExitCode = 1;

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
  bool optionsOnly = true;
  for (char c : argument)
    optionsOnly = optionsOnly && IsOptionCharacter(c);
  if (optionsOnly) return false;
  return IsDirectory(argument) || argument.find('/', 1) != std::string::npos;
}

// Acts on the characters of one option argument; gives the offending parameter.
std::optional<std::string> ApplyOptions(const std::string& argument) {
  std::string letters = argument.substr(1);
  if (letters.empty()) return letters;
  for (char c : letters) {
    switch (UpperCaseText(std::string(1, c))[0]) {
      case 'W':
        optWindows = true;
        break;
      case 'X':
        optForce256 = true;
        break;
      case 'V':
        optVga16 = true;
        break;
      case 'B':
        optMono = true;
        break;
      case 'A':
        optNoExtraResources = true;
        break;
      case 'T':
        optNoTitle = true;
        break;
      case '/':
        break;
      default:
        return letters;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ParseCommandLine(const std::vector<std::string>& arguments) {
  bool haveDirectory = false;
  for (const std::string& full : arguments) {
    std::string argument = CutString(full, kMaxArgumentLength);
    bool isOption = !argument.empty() && (argument[0] == '-' || argument[0] == '/') &&
                    !IsDirectoryArgument(argument);
    if (isOption) {
      if (auto offending = ApplyOptions(argument)) return offending;
      continue;
    }
    if (haveDirectory) return argument;
    haveDirectory = true;
    // A path keeps its full length and its case: cut or upper-cased, it could name
    // another directory.
    gameDirectory = full;
  }
  return std::nullopt;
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

void ShowUsage(const std::string& parameter) {
  platform::ConsoleWrite(UsageText(parameter));
  platform::Halt(kUsageExitCode);
}

}  // namespace hullcat
