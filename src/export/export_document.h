// The ship list as the export writes it, apart from any file format: a document of
// named tables, each a list of named, typed columns and rows of cells. The CSV, JSON
// and web page writers work on this alone; what fills it decides what it says.
//
// Texts are in the display character set (code page 437), as the program holds them;
// the writers turn them into UTF-8 (export_text.h). A picture cell holds the bytes of
// a PNG image.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hullcat::exporting {

enum class CellKind : uint8_t { kText, kInteger, kBoolean, kPicture };

// Which outputs show a column (a bit set).
enum Presence : uint8_t {
  kInCsv = 1,
  kInJson = 2,
  kInPage = 4,
  kInFiles = kInCsv | kInJson,
  kEverywhere = kInCsv | kInJson | kInPage,
};

struct Column {
  std::string name;   // lower case with underscores: the CSV header and the JSON key
  std::string title;  // the web page's header
  CellKind kind = CellKind::kText;
  uint8_t presence = kEverywhere;
};

// One value; its kind is its column's. An empty cell has nothing to say (no slot, an
// option that was not read): null in JSON, an empty field in CSV and on the page.
struct Cell {
  bool empty = true;
  bool boolean = false;
  int64_t integer = 0;
  std::string text;  // a text, or the bytes of a picture

  static Cell Empty() { return {}; }
  static Cell Text(std::string value) { return {false, false, 0, std::move(value)}; }
  static Cell Integer(int64_t value) { return {false, false, value, {}}; }
  static Cell Boolean(bool value) { return {false, value, 0, {}}; }
  static Cell Picture(std::string pngBytes) { return {false, false, 0, std::move(pngBytes)}; }
};

// A choice of the web page's filter over a table's rows: the rows tagged `tag`.
struct FilterChoice {
  std::string tag;
  std::string label;
};

struct Table {
  std::string name;   // the CSV --table choice and the JSON key
  std::string title;  // the web page's heading
  std::vector<Column> columns;
  std::vector<std::vector<Cell>> rows;  // a row shorter than the columns ends in empty cells
  // A table of one record: a JSON object instead of an array of them.
  bool single = false;
  // The web page's filter: its title and choices, and each row's tags (parallel to
  // rows). No filter without choices.
  std::string filterTitle;
  std::vector<FilterChoice> filterChoices;
  std::vector<std::vector<std::string>> rowTags;

  // The cell of `row` in `column`; an empty one past the row's end.
  const Cell& At(size_t row, size_t column) const;
};

struct Document {
  std::string title;      // the web page's title
  std::string format;     // names the JSON document's layout
  int formatVersion = 1;  // its version
  std::vector<Table> tables;

  // The table of that name; nullptr when there is none.
  const Table* Find(const std::string& name) const;
};

}  // namespace hullcat::exporting
