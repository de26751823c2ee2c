// The command line: HULLCAT [directory] [options], and the usage text.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hullcat {

constexpr const char* kProgramVersion = "v1.1.20";

// Parses the arguments (without the program name) into gameDirectory and the option
// flags. Gives the offending parameter when the usage text must be shown.
std::optional<std::string> ParseCommandLine(const std::vector<std::string>& arguments);

// The usage text for an offending parameter ("?" asks for it without a complaint).
std::string UsageText(const std::string& parameter);

// Writes the usage text and ends the program with exit code 1.
[[noreturn]] void ShowUsage(const std::string& parameter);

// The banner line that names the suite, the program, its version and its makers.
extern const char* const kBannerLine;
// The makers' rights notice of the farewell.
extern const char* const kRightsNoticeLine;

}  // namespace hullcat
