/*
 * Maps format names to formats and hands the document to the writer of the chosen one. JSON and
 * HTML take the whole document, while CSV takes a single table that must first be found by name.
 */
#include "export/export_request.h"

#include "export/csv_writer.h"
#include "export/html_page.h"
#include "export/json_writer.h"

namespace hullcat::exporting {

std::optional<ExportFormat> ExportFormatFromName(std::string_view name) {
  if (name == "csv") return ExportFormat::kCsv;
  if (name == "json") return ExportFormat::kJson;
  if (name == "html") return ExportFormat::kHtml;
  return std::nullopt;
}

const std::vector<std::string>& CsvTableNames() {
  // The first name is the default table of ExportBytes, so reordering this list changes what a
  // plain CSV export writes.
  static const std::vector<std::string> kNames = {"hulls", "races",     "functions", "engines",
                                                  "beams", "torpedoes", "host"};
  return kNames;
}

std::optional<std::string> ExportBytes(const Document& document, const ExportRequest& request) {
  switch (request.format) {
    case ExportFormat::kJson:
      return WriteJson(document);
    case ExportFormat::kHtml:
      return BuildHtmlPage(document);
    case ExportFormat::kCsv:
      break;
  }
  // The name is looked up in the document only; it is not compared with CsvTableNames.
  const std::string& name = request.table.empty() ? CsvTableNames().front() : request.table;
  const Table* table = document.Find(name);
  if (table == nullptr) return std::nullopt;
  return WriteCsv(*table);
}

}  // namespace hullcat::exporting
