// The command line: HULLCAT [directory] [options], the long options of an export,
// --help and --version, and their texts.
//
// An argument that begins with "--" is a long option: --name=value, or --name with
// its value as the next argument; "--" alone ends the options, every argument after
// it being the directory. Any other argument keeps its meaning: "/" or "-" introduce
// the one-letter options (an absolute path that is not made of option letters is the
// directory), anything else is the directory.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "export/export_request.h"

namespace hullcat {

constexpr const char* kProgramVersion = "v1.1.20";

struct CommandLine {
  // The usage text must be shown for this parameter (exit code 1).
  std::optional<std::string> offending;
  // A long option was wrong: this one line says how (exit code 1).
  std::string error;
  bool help = false;                                      // --help
  bool version = false;                                   // --version
  std::optional<exporting::ExportRequest> exportRequest;  // --export=...
};

// Parses the arguments (without the program name) into settings.gameDirectory, the option
// flags and the long options. Parsing stops at the first offending parameter or
// wrong long option.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The usage text for an offending parameter ("?" asks for it without a complaint).
std::string UsageText(const std::string& parameter);

// --help: the usage text without a complaint, then the long options.
std::string HelpText();

// --version: the program's name and version, then the rights notice.
std::string VersionText();

// Writes the usage text and ends the program with exit code 1.
[[noreturn]] void ShowUsage(const std::string& parameter);

// The banner line that names the suite, the program, its version and its makers.
extern const char* const kBannerLine;
// The makers' rights notice of the farewell.
extern const char* const kRightsNoticeLine;

}  // namespace hullcat
