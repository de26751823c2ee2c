/*
 * Writes a table as CSV text in two steps: each cell first becomes a plain field text, then
 * AppendRecord quotes the fields, joins them and ends the line. The header and the rows pass
 * through the same record code, and both select columns by the same presence bit, which keeps them
 * aligned.
 */
#include "export/csv_writer.h"

#include "export/export_text.h"

namespace hullcat::exporting {

namespace {

constexpr const char* kLineEnd = "\r\n";

std::string FieldText(const Column& column, const Cell& cell) {
  // Tested before the kind, so an empty flag or number gives an empty field and not "false" or
  // "0".
  if (cell.empty) return {};
  switch (column.kind) {
    case CellKind::kInteger:
      // Numbers bypass CsvText, so -5 is written as -5, without a "'" in front.
      return IntegerText(cell.integer);
    case CellKind::kBoolean:
      return cell.boolean ? "true" : "false";
    case CellKind::kText:
    case CellKind::kPicture:
      break;
  }
  return CsvText(ExportText(cell.text));
}

}  // namespace

std::string CsvText(std::string_view utf8) {
  std::string text;
  // The text =A,"B" becomes '=A,"B" here, and CsvField then makes it "'=A,""B""".
  if (!utf8.empty() && std::string_view("=+-@\t\r").find(utf8.front()) != std::string_view::npos)
    text += '\'';
  text += utf8;
  return text;
}

std::string CsvField(std::string_view utf8) {
  const bool quoted = utf8.find_first_of("\",\r\n") != std::string_view::npos ||
                      (!utf8.empty() && (utf8.front() == ' ' || utf8.back() == ' '));
  if (!quoted) return std::string(utf8);
  std::string field = "\"";
  for (char c : utf8) {
    if (c == '"') field += '"';
    field += c;
  }
  field += '"';
  return field;
}

// Appends one record of fields.
void AppendRecord(std::string& out, const std::vector<std::string>& fields) {
  // CsvField leaves an empty text unquoted, so this one case has to be written here.
  if (fields.size() == 1 && fields[0].empty()) {
    out += "\"\"";
  } else {
    for (size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) out += ',';
      out += CsvField(fields[i]);
    }
  }
  out += kLineEnd;
}

std::string WriteCsv(const Table& table) {
  std::string out;
  std::vector<std::string> fields;
  for (const Column& column : table.columns)
    if ((column.presence & kInCsv) != 0) fields.push_back(column.name);
  AppendRecord(out, fields);
  for (size_t r = 0; r < table.rows.size(); ++r) {
    fields.clear();
    for (size_t c = 0; c < table.columns.size(); ++c) {
      const Column& column = table.columns[c];
      if ((column.presence & kInCsv) != 0) fields.push_back(FieldText(column, table.At(r, c)));
    }
    AppendRecord(out, fields);
  }
  return out;
}

}  // namespace hullcat::exporting
