/*
 * Looks up cells by position and tables by name, answering a miss with an empty cell or a null
 * pointer.
 */
#include "export/export_document.h"

namespace hullcat::exporting {

const Cell& Table::At(size_t row, size_t column) const {
  // Static, so that the returned reference stays valid after the call.
  static const Cell kEmpty;
  if (row >= rows.size() || column >= rows[row].size()) return kEmpty;
  return rows[row][column];
}

const Table* Document::Find(const std::string& name) const {
  for (const Table& table : tables)
    if (table.name == name) return &table;
  return nullptr;
}

}  // namespace hullcat::exporting
