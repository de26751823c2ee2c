/*
 * Builds the whole page by appending to one string: head with policy and style, a list of links,
 * one section per table, and the script. Tables marked single become a header and value per line,
 * the others a grid with an optional filter bar. Document texts go through ExportText and then
 * HtmlText, in that order, before they reach the markup. The class names, ids and data attributes
 * written here are what the style sheet and the script select on, so both sides have to change
 * together.
 */
#include "export/html_page.h"

#include "export/export_text.h"
#include "util/base64.h"

namespace hullcat::exporting {

namespace {

constexpr const char* kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD in UTF-8
// The default of 'none' blocks every kind of load, and the exceptions cover just what the page
// uses: data: pictures, inline style and inline script. A linked font or image would not load
// unless it were added here.
constexpr const char* kPolicy =
    "default-src 'none'; img-src data:; style-src 'unsafe-inline'; script-src "
    "'unsafe-inline'";

// These words serve as the class of a cell and as a header's data-kind; the script compares
// numbers for "integer" and gives "picture" columns no sort button.
const char* KindName(CellKind kind) {
  switch (kind) {
    case CellKind::kInteger:
      return "integer";
    case CellKind::kBoolean:
      return "boolean";
    case CellKind::kPicture:
      return "picture";
    case CellKind::kText:
      break;
  }
  return "text";
}

// The inside of a cell: a text, a number, "yes"/"no", or the picture.
std::string CellContent(const Column& column, const Cell& cell) {
  // Leaves the td with no content at all, which the script sorts last and the narrow layout hides.
  if (cell.empty) return {};
  switch (column.kind) {
    case CellKind::kInteger:
      return IntegerText(cell.integer);
    case CellKind::kBoolean:
      return cell.boolean ? "yes" : "no";
    case CellKind::kPicture:
      // The Base64 alphabet has no character that needs escaping in an attribute, so the picture
      // skips HtmlText.
      return "<img alt=\"\" src=\"data:image/png;base64," + Base64(cell.text) + "\">";
    case CellKind::kText:
      break;
  }
  return HtmlText(ExportText(cell.text));
}

// Starts with a space so that it can be added straight after a tag name or another attribute.
std::string Attribute(const char* name, const std::string& cp437) {
  return std::string(" ") + name + "=\"" + HtmlText(ExportText(cp437)) + "\"";
}

// Used for the table's id and for the filter's data-table, by which the script finds the table to
// narrow.
std::string TableId(const Table& table) {
  return "t-" + table.name;
}

// A table of one record: a header and a value per line.
void AppendRecordTable(std::string& out, const Table& table) {
  out += "<table class=\"record\" id=\"" + HtmlText(TableId(table)) + "\">\n";
  for (size_t c = 0; c < table.columns.size(); ++c) {
    const Column& column = table.columns[c];
    if ((column.presence & kInPage) == 0) continue;
    // Only row 0 is shown; if the table has no rows, At returns empty cells and the headers stand
    // alone.
    out += "<tr><th scope=\"row\">" + HtmlText(ExportText(column.title)) + "</th><td class=\"" +
           KindName(column.kind) + "\">" + CellContent(column, table.At(0, c)) + "</td></tr>\n";
  }
  out += "</table>\n";
}

void AppendFilter(std::string& out, const Table& table) {
  // Written hidden, and shown by the script once its buttons work, so a page without scripts has
  // no dead buttons.
  out += "<div class=\"filter\" hidden data-table=\"" + HtmlText(TableId(table)) + "\">";
  out += "<span>" + HtmlText(ExportText(table.filterTitle)) + ":</span> ";
  // The empty tag means no narrowing; the script starts with it, which matches the pressed state
  // written here.
  out += "<button type=\"button\" data-tag=\"\" aria-pressed=\"true\">All</button>";
  for (const FilterChoice& choice : table.filterChoices) {
    out += " <button type=\"button\"" + Attribute("data-tag", choice.tag) +
           " aria-pressed=\"false\">" + HtmlText(ExportText(choice.label)) + "</button>";
  }
  out += " <output></output></div>\n";
}

// The script splits the result at spaces, so a tag must not contain one: "a b" would be read as
// the two tags "a" and "b".
std::string JoinedTags(const std::vector<std::string>& tags) {
  std::string joined;
  for (const std::string& tag : tags) {
    if (!joined.empty()) joined += ' ';
    joined += tag;
  }
  return joined;
}

void AppendRowsTable(std::string& out, const Table& table) {
  if (!table.filterChoices.empty()) AppendFilter(out, table);
  out += "<table class=\"sortable\" id=\"" + HtmlText(TableId(table)) + "\">\n<thead><tr>";
  for (const Column& column : table.columns) {
    if ((column.presence & kInPage) == 0) continue;
    out += std::string("<th scope=\"col\" data-kind=\"") + KindName(column.kind) + "\"" +
           Attribute("data-name", column.name) + ">" + HtmlText(ExportText(column.title)) + "</th>";
  }
  out += "</tr></thead>\n<tbody>\n";
  for (size_t r = 0; r < table.rows.size(); ++r) {
    out += "<tr";
    if (!table.filterChoices.empty()) {
      // A row without an entry in rowTags gets an empty list and shows only under "All".
      out += Attribute("data-tags", r < table.rowTags.size() ? JoinedTags(table.rowTags[r]) : "");
    }
    out += ">";
    for (size_t c = 0; c < table.columns.size(); ++c) {
      const Column& column = table.columns[c];
      // The same test as in the header loop; the script sorts by cell index, so header and body
      // must skip the same columns.
      if ((column.presence & kInPage) == 0) continue;
      // The title is repeated on each cell because the narrow layout draws it as a label in front
      // of the value.
      out += std::string("<td class=\"") + KindName(column.kind) + "\"" +
             Attribute("data-label", column.title) + ">" + CellContent(column, table.At(r, c)) +
             "</td>";
    }
    out += "</tr>\n";
  }
  out += "</tbody>\n</table>\n";
}

}  // namespace

// Works byte by byte, which is enough for UTF-8: every byte of a multi-byte character is 0x80 or
// above and is copied as it is. For example, a<b becomes a&lt;b.
std::string HtmlText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char c : utf8) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      case '\t':
      case '\n':
      case '\r':
        out += c;
        break;
      default:
        // Without the cast, a signed char would make the bytes from 0x80 up negative, and they
        // would be replaced as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
          out += kReplacementCharacter;
        } else {
          out += c;
        }
    }
  }
  return out;
}

std::string BuildHtmlPage(const Document& document) {
  const std::string title = HtmlText(ExportText(document.title));
  std::string out = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  out += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  out += std::string("<meta http-equiv=\"Content-Security-Policy\" content=\"") + kPolicy + "\">\n";
  out += "<title>" + title + "</title>\n<style>\n" + kPageStyle + "</style>\n</head>\n<body>\n";
  out += "<h1>" + title + "</h1>\n<nav><ul>\n";
  for (const Table& table : document.tables) {
    // The link target has to match the id of the section written in the loop below.
    out += "<li><a href=\"#s-" + HtmlText(table.name) + "\">" + HtmlText(ExportText(table.title)) +
           "</a></li>\n";
  }
  out += "</ul></nav>\n";
  for (const Table& table : document.tables) {
    out += "<section id=\"s-" + HtmlText(table.name) + "\">\n<h2>" +
           HtmlText(ExportText(table.title)) + "</h2>\n";
    if (table.single) {
      AppendRecordTable(out, table);
    } else {
      AppendRowsTable(out, table);
    }
    out += "</section>\n";
  }
  // Placed after the tables because the script looks them up as soon as it runs.
  out += std::string("<script>\n") + kPageScript + "</script>\n</body>\n</html>\n";
  return out;
}

}  // namespace hullcat::exporting
