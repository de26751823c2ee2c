// The document as one JSON text (RFC 8259), UTF-8. The rules, all here:
//   - an object with "format" and "version" (the document's layout and its version),
//     then one member per table, named after it: an array of row objects, or for a
//     table of one record that record's object alone;
//   - a row object has one member per column for JSON, in the table's order: a text
//     converted from code page 437 to UTF-8, a whole number in decimal digits, a flag
//     as true or false, an empty cell as null;
//   - in a string, '"' and '\' are escaped, and so is every control character below
//     20h (\b \t \n \f \r, the others as \u00XX); everything else is written as it is;
//   - one row to a line, members separated by ", ".
// The committed schema (data/export/hullcat-export.schema.json) describes the
// document that the program's export makes.
#pragma once

#include <string>
#include <string_view>

#include "export/export_document.h"

namespace hullcat::exporting {

// A JSON string with its quotes; `utf8` is its text.
std::string JsonString(std::string_view utf8);

std::string WriteJson(const Document& document);

}  // namespace hullcat::exporting
