// What an export was asked for on the command line, and turning the document into
// the bytes of the chosen format.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "export/export_document.h"

namespace hullcat::exporting {

enum class ExportFormat { kCsv, kJson, kHtml };

// "csv", "json" or "html" (exactly so); nothing for any other name.
std::optional<ExportFormat> ExportFormatFromName(std::string_view name);

// The tables a CSV export can write, the first being the one it writes unless told
// otherwise: the names of the tables of the ship list document, in its order.
const std::vector<std::string>& CsvTableNames();

struct ExportRequest {
  ExportFormat format = ExportFormat::kCsv;
  std::string output;  // the file to write; empty (or "-"): standard output
  std::string table;   // CSV: the table to write; empty: the first of CsvTableNames
};

// The bytes of the export; nothing when a CSV table of that name is not in the
// document.
std::optional<std::string> ExportBytes(const Document& document, const ExportRequest& request);

}  // namespace hullcat::exporting
