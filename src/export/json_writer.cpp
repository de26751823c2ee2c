/*
 * Builds the JSON text by appending to strings: WriteJson walks the tables, RowObject turns a row
 * into an object and Value turns a cell into a JSON value. JsonString quotes names and texts
 * alike; a cell's text goes through ExportText first, so that escaping sees the converted text.
 */
#include "export/json_writer.h"

#include "export/export_text.h"

namespace hullcat::exporting {

namespace {

constexpr const char* kHexDigits = "0123456789abcdef";

std::string Value(const Column& column, const Cell& cell) {
  // Tested before the kind, so that an empty cell of whatever kind gives null and not 0, false or
  // "".
  if (cell.empty) return "null";
  switch (column.kind) {
    case CellKind::kInteger:
      return IntegerText(cell.integer);
    case CellKind::kBoolean:
      return cell.boolean ? "true" : "false";
    case CellKind::kText:
    case CellKind::kPicture:
      break;
  }
  return JsonString(ExportText(cell.text));
}

std::string RowObject(const Table& table, size_t row) {
  std::string out = "{";
  bool first = true;
  for (size_t c = 0; c < table.columns.size(); ++c) {
    const Column& column = table.columns[c];
    // Skipped before the separator is written: a left-out first column then leaves no comma at the
    // start of the object.
    if ((column.presence & kInJson) == 0) continue;
    if (!first) out += ", ";
    out += JsonString(column.name) + ": " + Value(column, table.At(row, c));
    first = false;
  }
  return out + "}";
}

}  // namespace

std::string JsonString(std::string_view utf8) {
  std::string out = "\"";
  for (char c : utf8) {
    // Where char is signed, a UTF-8 byte of 80h or above is negative and would pass the test below
    // 20h; the unsigned value keeps it out of the escapes.
    const auto code = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        if (code < 0x20) {
          out += "\\u00";
          out += kHexDigits[code >> 4];
          out += kHexDigits[code & 0x0F];
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::string WriteJson(const Document& document) {
  std::string out = "{\n  \"format\": " + JsonString(document.format) +
                    ",\n  \"version\": " + IntegerText(document.formatVersion);
  for (const Table& table : document.tables) {
    out += ",\n  " + JsonString(table.name) + ": ";
    // Row 0 is read without a look at the number of rows, so a single table must hold its row.
    if (table.single) {
      out += RowObject(table, 0);
      continue;
    }
    if (table.rows.empty()) {
      out += "[]";
      continue;
    }
    out += "[";
    for (size_t r = 0; r < table.rows.size(); ++r) {
      out += r == 0 ? "\n    " : ",\n    ";
      out += RowObject(table, r);
    }
    out += "\n  ]";
  }
  return out + "\n}\n";
}

}  // namespace hullcat::exporting
