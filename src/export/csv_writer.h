// Tables as CSV (RFC 4180), UTF-8 without a byte order mark. The rules, all here:
//   - one header row of the column names, then one record per row, each line ended
//     by CR LF;
//   - a field is enclosed in double quotes when it holds a double quote, a comma, a
//     CR or an LF, or begins or ends with a space; a double quote inside is doubled;
//     line breaks inside a quoted field stay as they are; a record of one empty
//     field is written as "" so that it is not read as an empty line;
//   - a text is converted from code page 437 to UTF-8, a whole number is written in
//     decimal digits, a flag as "true" or "false", an empty cell as an empty field;
//   - a text that begins with "=", "+", "-", "@", TAB or CR gets a "'" in front, so
//     that a spreadsheet shows a name from a game's files as the text it is and
//     never runs it as a formula;
//   - columns that are not for CSV (pictures) are left out.
#pragma once

#include <string>
#include <string_view>

#include "export/export_document.h"

namespace hullcat::exporting {

// One field, quoted where the rules above ask for it; `utf8` is the field's text.
std::string CsvField(std::string_view utf8);

// A text cell's field text: `utf8` with the "'" in front where the rules ask for it.
std::string CsvText(std::string_view utf8);

// The whole table: header row and records.
std::string WriteCsv(const Table& table);

}  // namespace hullcat::exporting
