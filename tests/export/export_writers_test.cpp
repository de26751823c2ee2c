/*
 * Checks the CSV, JSON and HTML writers against exact expected bytes or, for the page, against
 * fragments that must or must not occur. One shared table with extreme integers, code page 437
 * text, quotes, line breaks and empty cells goes through all three, so the same cell can be
 * compared across formats. Functions for a single text are tested apart from the writers that lay
 * out whole tables. Expected strings are in UTF-8, so the conversion of the texts is checked
 * together with the layout.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "export/csv_writer.h"
#include "export/export_document.h"
#include "export/html_page.h"
#include "export/json_writer.h"

namespace hullcat::exporting {
namespace {

// Its magnitude is one more than kMost, so printing it by negating it first would overflow.
constexpr int64_t kLeast = std::numeric_limits<int64_t>::min();
// A double cannot hold 2^63 - 1 exactly: a detour through floating point would end in 808 instead
// of 807.
constexpr int64_t kMost = std::numeric_limits<int64_t>::max();

// A table with every kind of cell and the texts each format must take care of:
// "\x82" and "\x9B" are code page 437's e-acute and cent sign.
Table NastyTable() {
  Table table;
  table.name = "hulls";
  table.title = "Hulls";
  // The first string of a column becomes the CSV heading and the JSON key. The image column shows
  // up in neither of those formats, and note is missing from the page.
  table.columns = {{"id", "Id", CellKind::kInteger},
                   {"name", "Name", CellKind::kText},
                   {"armed", "Armed", CellKind::kBoolean},
                   {"image", "", CellKind::kPicture, kInPage},
                   {"note", "Note", CellKind::kText, kInFiles}};
  // Cells match columns by position, and the page test overwrites rows[1][1] and rows[0][3], so
  // reordering rows or columns breaks it.
  table.rows = {
      {Cell::Integer(kLeast), Cell::Text("Caf\x82 \x9B"), Cell::Boolean(true), Cell::Empty(),
       Cell::Text("plain")},
      {Cell::Integer(kMost), Cell::Text("Big \"Q\", ship"), Cell::Boolean(false), Cell::Empty(),
       Cell::Text("two\r\nlines")},
      {Cell::Integer(0), Cell::Empty(), Cell::Empty()},  // short row: the rest is empty
  };
  return table;
}

TEST(CsvWriter, FieldsAreQuotedOnlyWhereTheyMustBe) {
  struct Case {
    std::string text, field;
  };
  // A comma, quote, CR, LF or a space at either end forces quotes, and inner quotes are doubled: a
  // lone quote becomes four. UTF-8 bytes pass unchanged, so the conversion from code page 437 has
  // to happen outside CsvField.
  for (const Case& c : std::vector<Case>{
           {"plain", "plain"},
           {"", ""},
           {"say \"hi\"", "\"say \"\"hi\"\"\""},
           {"a,b", "\"a,b\""},
           {"line\nbreak", "\"line\nbreak\""},
           {"cr\ronly", "\"cr\ronly\""},
           {" lead", "\" lead\""},
           {"trail ", "\"trail \""},
           {"in side", "in side"},
           {"\xC3\xA9", "\xC3\xA9"},
           {"\"", "\"\"\"\""},
       }) {
    EXPECT_EQ(CsvField(c.text), c.field) << testing::PrintToString(c.text);
  }
}

TEST(CsvWriter, TableWithHeaderConvertedTextsAndLargestNumbers) {
  // Every record ends in CRLF, the last included, while a line break inside a cell stays as it is
  // within quotes. The short row still gets all four fields: "0,,,".
  EXPECT_EQ(WriteCsv(NastyTable()),
            "id,name,armed,note\r\n"
            "-9223372036854775808,Caf\xC3\xA9 \xC2\xA2,true,plain\r\n"
            "9223372036854775807,\"Big \"\"Q\"\", ship\",false,\"two\r\nlines\"\r\n"
            "0,,,\r\n");
}

TEST(CsvWriter, TextsThatASpreadsheetWouldRunAreShownAsTexts) {
  Table table;
  table.columns = {{"name", "Name", CellKind::kText}, {"n", "N", CellKind::kInteger}};
  // Only the first character counts, so "a=b" and " =x" get no apostrophe. The apostrophe goes in
  // before quoting, hence inside the quotes for "\rCr". The integer -5 stays a bare number.
  for (const char* name : {"=1+2", "+cmd", "-x", "@SUM(A1)", "\tTab", "\rCr", "a=b", " =x"})
    table.rows.push_back({Cell::Text(name), Cell::Integer(-5)});
  EXPECT_EQ(WriteCsv(table),
            "name,n\r\n'=1+2,-5\r\n'+cmd,-5\r\n'-x,-5\r\n'@SUM(A1),-5\r\n'\tTab,-5\r\n"
            "\"'\rCr\",-5\r\na=b,-5\r\n\" =x\",-5\r\n");
}

TEST(CsvWriter, ARecordOfOneEmptyFieldIsNotAnEmptyLine) {
  Table table;
  table.columns = {{"name", "Name", CellKind::kText}};
  table.rows = {{Cell::Empty()}, {Cell::Text("x")}};
  // Without the pair of quotes the first record would be a blank line, which many CSV readers
  // skip, losing a row.
  EXPECT_EQ(WriteCsv(table), "name\r\n\"\"\r\nx\r\n");
}

TEST(JsonWriter, StringsEscapeQuotesBackslashesAndControlCharacters) {
  struct Case {
    std::string text, json;
  };
  for (const Case& c : std::vector<Case>{
           {"plain", "\"plain\""},
           {"", "\"\""},
           {"a\"b", "\"a\\\"b\""},
           {"back\\slash", "\"back\\\\slash\""},
           {"\b\t\n\f\r", "\"\\b\\t\\n\\f\\r\""},
           {std::string("\x00\x01\x1F", 3), "\"\\u0000\\u0001\\u001f\""},
           {"\x7F/", "\"\x7F/\""},
           {"\xC3\xA9", "\"\xC3\xA9\""},
       }) {
    EXPECT_EQ(JsonString(c.text), c.json) << testing::PrintToString(c.text);
  }
}

TEST(JsonWriter, DocumentOfArraysObjectsAndNulls) {
  Document document;
  document.format = "test-layout";
  document.formatVersion = 3;
  document.tables.push_back(NastyTable());
  Table host;
  host.name = "host";
  // A single table is written as one object instead of an array of rows.
  host.single = true;
  host.columns = {{"phost", "PHost", CellKind::kBoolean}, {"queue", "Queue", CellKind::kText}};
  host.rows = {{Cell::Boolean(true), Cell::Empty()}};
  document.tables.push_back(host);
  Table none;
  none.name = "none";
  none.columns = {{"id", "Id", CellKind::kInteger}};
  document.tables.push_back(none);
  // Tables follow in the order they were added, keyed by name. Empty and absent cells both become
  // null, and a table without rows still appears, as [].
  EXPECT_EQ(WriteJson(document),
            "{\n"
            "  \"format\": \"test-layout\",\n"
            "  \"version\": 3,\n"
            "  \"hulls\": [\n"
            "    {\"id\": -9223372036854775808, \"name\": \"Caf\xC3\xA9 \xC2\xA2\", \"armed\": "
            "true, \"note\": \"plain\"},\n"
            "    {\"id\": 9223372036854775807, \"name\": \"Big \\\"Q\\\", ship\", \"armed\": "
            "false, \"note\": \"two\\r\\nlines\"},\n"
            "    {\"id\": 0, \"name\": null, \"armed\": null, \"note\": null}\n"
            "  ],\n"
            "  \"host\": {\"phost\": true, \"queue\": null},\n"
            "  \"none\": []\n"
            "}\n");
}

TEST(HtmlPage, TextsAreEscapedAndControlCharactersReplaced) {
  struct Case {
    std::string text, html;
  };
  // Tab, LF and CR survive; each other control character, 0x7F too, becomes one U+FFFD, the bytes
  // EF BF BD.
  for (const Case& c : std::vector<Case>{
           {"a&b", "a&amp;b"},
           {"<script>", "&lt;script&gt;"},
           {"\"q\" 'a'", "&quot;q&quot; &#39;a&#39;"},
           {"tab\tline\ncr\r", "tab\tline\ncr\r"},
           {std::string("\x00\x1B\x7F", 3), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
           {"\xC3\xA9", "\xC3\xA9"},
       }) {
    EXPECT_EQ(HtmlText(c.text), c.html) << testing::PrintToString(c.text);
  }
}

TEST(HtmlPage, SelfContainedPageOfEscapedTablesPicturesAndFilter) {
  Document document;
  document.title = "Ships & <friends>";
  Table table = NastyTable();
  table.rows[1][1] = Cell::Text("</td></script><script>alert(1)</script>");
  // Six bytes make exactly eight base64 characters, so the data address expected below ends
  // without padding.
  table.rows[0][3] = Cell::Picture(std::string("\x89PNG\r\n", 6));
  table.filterTitle = "Race";
  table.filterChoices = {{"1", "The \"First\""}, {"2", "Second"}};
  // Tags belong to rows by index. The third row has no entry here and must come out with an empty
  // data-tags.
  table.rowTags = {{"1", "2"}, {"2"}};
  document.tables.push_back(table);
  const std::string page = BuildHtmlPage(document);

  EXPECT_NE(page.find("<title>Ships &amp; &lt;friends&gt;</title>"), std::string::npos);
  EXPECT_NE(page.find("&lt;/td&gt;&lt;/script&gt;&lt;script&gt;alert(1)&lt;/script&gt;"),
            std::string::npos);
  EXPECT_EQ(page.find("alert(1)</script>"), std::string::npos);
  // Nothing is fetched: the policy allows only what the page holds.
  EXPECT_NE(page.find("content=\"default-src 'none'; img-src data:;"), std::string::npos);
  // The search covers the whole page, so even a mention of one of these in its styles or script
  // fails the test.
  for (const char* outside : {"http:", "https:", "src=\"//", "href=\"//", "url(", "@import"})
    EXPECT_EQ(page.find(outside), std::string::npos) << outside;
  EXPECT_NE(page.find("src=\"data:image/png;base64,iVBORw0K\""), std::string::npos);
  // Texts in UTF-8, numbers whole, flags in words; a column for files only is left out.
  EXPECT_NE(page.find(">Caf\xC3\xA9 \xC2\xA2<"), std::string::npos);
  EXPECT_NE(page.find(">-9223372036854775808<"), std::string::npos);
  EXPECT_NE(page.find(">yes<"), std::string::npos);
  // The word may not occur anywhere in the page, not just in the cells.
  EXPECT_EQ(page.find("plain"), std::string::npos);
  // Each row carries its tags, each choice its tag; the filter waits for the script.
  EXPECT_NE(page.find("<tr data-tags=\"1 2\">"), std::string::npos);
  EXPECT_NE(page.find("<tr data-tags=\"\">"), std::string::npos);
  EXPECT_NE(page.find("<div class=\"filter\" hidden data-table=\"t-hulls\">"), std::string::npos);
  EXPECT_NE(page.find("data-tag=\"1\" aria-pressed=\"false\">The &quot;First&quot;</button>"),
            std::string::npos);
}

}  // namespace
}  // namespace hullcat::exporting
