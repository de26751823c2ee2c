// The help texts of the basic hull functions: their readable source and the text
// table the program reads (resource 552).
//
// Source: sections that start with a line "[<id> <name>]", the id and name of a
// basic function; the text lines of a section are trimmed and joined with single
// spaces. Lines starting with "#" are comments, blank lines are skipped. Every
// function 0 to 40 has exactly one section with some text. The file is in code page
// 437; besides printable ASCII it may hold only the degree sign (character 248).
#pragma once

#include <string>
#include <vector>

#include "lib/resource_packer.h"

namespace hullcat::tools {

// The 41 texts, text[id] for function id; false and an error naming the line when
// the source breaks a rule above.
bool ParseHelpTexts(const std::string& source, std::vector<std::string>& texts, std::string& error);

// A text table: a 16-bit entry count, then a 16-bit offset and a 16-bit length per
// entry, then the characters; entry n is texts[n - 1]. False when the table would not
// fit a resource.
bool BuildTextTable(const std::vector<std::string>& texts, Bytes& table, std::string& error);

}  // namespace hullcat::tools
