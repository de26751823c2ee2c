// The web page's style sheet and script, written into every page.
#include "export/html_page.h"

namespace hullcat::exporting {

// BuildHtmlPage puts this text into the style element unescaped, so it must not contain the
// element's closing tag. The [hidden] rule needs its !important: .filter sets display: flex, and
// the narrow layout sets rows to display: block, either of which would otherwise show elements the
// script has hidden. Up to 720 pixels wide, rows turn into blocks, each cell draws its data-label
// in front of its value, empty cells vanish, and the header row stays as a wrapped line of sort
// buttons. The arrows on the sort buttons follow aria-sort, which the script keeps on one header
// at a time.
const char* const kPageStyle = R"css(
:root { color-scheme: light; --line: #b8bcc6; --head: #1f3350; --band: #eef1f6; }
body { font: 15px/1.4 system-ui, sans-serif; margin: 0 1.5em 2em; color: #111; background: #fff; }
h1 { font-size: 1.5em; margin: 0.8em 0 0.3em; }
h2 { font-size: 1.2em; margin: 1.6em 0 0.5em; border-bottom: 2px solid var(--head); }
nav ul { list-style: none; padding: 0; margin: 0; display: flex; flex-wrap: wrap; gap: 0.3em 1.2em; }
[hidden] { display: none !important; }
table { border-collapse: collapse; }
th, td { border: 1px solid var(--line); padding: 0.2em 0.45em; vertical-align: top; }
thead th { background: var(--head); color: #fff; text-align: left; position: sticky; top: 0; }
tbody tr:nth-child(even) { background: var(--band); }
td { white-space: pre; }
table.record td { white-space: pre-line; }
td.integer { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }
td.picture { padding: 2px; }
td.picture img { display: block; width: 64px; height: auto; image-rendering: pixelated; }
table.record th { text-align: left; background: var(--band); font-weight: 600; }
th button { font: inherit; font-weight: 600; color: inherit; background: none; border: 0;
  padding: 0; cursor: pointer; text-align: left; }
th[aria-sort="ascending"] button::after { content: " \25B2"; }
th[aria-sort="descending"] button::after { content: " \25BC"; }
.filter { display: flex; flex-wrap: wrap; align-items: center; gap: 0.3em; margin: 0.4em 0 0.6em; }
.filter button { font: inherit; padding: 0.15em 0.6em; border: 1px solid var(--head);
  border-radius: 1em; background: #fff; color: var(--head); cursor: pointer; }
.filter button[aria-pressed="true"] { background: var(--head); color: #fff; }
.filter output { margin-left: 0.5em; color: #444; }
@media (max-width: 720px) {
  body { margin: 0 0.6em 1em; }
  table.sortable, table.sortable tbody, table.sortable tr, table.sortable td { display: block; }
  table.sortable thead tr { display: flex; flex-wrap: wrap; gap: 2px; }
  table.sortable thead th { position: static; border-radius: 3px; }
  table.sortable thead th[data-kind="picture"] { display: none; }
  table.sortable tbody tr { border: 1px solid var(--line); margin: 0.6em 0; padding: 0.2em 0.4em; }
  table.sortable td { border: 0; padding: 0.1em 0; display: grid;
    grid-template-columns: minmax(7em, 40%) 1fr; gap: 0.5em; text-align: left; }
  table.sortable td::before { content: attr(data-label); font-weight: 600; white-space: normal; }
  table.sortable td:empty { display: none; }
  table.sortable td, table.sortable td.integer { white-space: pre-line; }
}
)css";

// Sorting: a header's button sorts its table's rows by that column, ascending, then
// descending on the next click; empty cells go last either way, and rows that
// compare equal keep the order they came in. Numbers compare as numbers, texts
// without regard to case. Filtering: a filter's button shows only the rows whose tags
// hold its tag ("All" shows every row) and says how many are shown.
const char* const kPageScript = R"js(
(function () {
  "use strict";
  function cellKey(cell, kind) {
    var text = cell ? cell.textContent : "";
    if (text === "") return null;
    if (kind === "integer") return Number(text);
    return text.toLowerCase();
  }
  function compare(a, b) {
    if (a.key === null || b.key === null) {
      if (a.key === b.key) return a.order - b.order;
      return a.key === null ? 1 : -1;
    }
    if (a.key < b.key) return -a.direction;
    if (a.key > b.key) return a.direction;
    return a.order - b.order;
  }
  Array.prototype.forEach.call(document.querySelectorAll("table.sortable"), function (table) {
    var body = table.tBodies[0];
    Array.prototype.forEach.call(body.rows, function (row, index) {
      row.setAttribute("data-order", String(index));
    });
    var headers = table.tHead.rows[0].cells;
    Array.prototype.forEach.call(headers, function (th, column) {
      var kind = th.getAttribute("data-kind");
      if (kind === "picture") return;
      var button = document.createElement("button");
      button.type = "button";
      button.textContent = th.textContent;
      th.textContent = "";
      th.appendChild(button);
      button.addEventListener("click", function () {
        var direction = th.getAttribute("aria-sort") === "ascending" ? -1 : 1;
        Array.prototype.forEach.call(headers, function (other) {
          other.removeAttribute("aria-sort");
        });
        th.setAttribute("aria-sort", direction > 0 ? "ascending" : "descending");
        var entries = Array.prototype.map.call(body.rows, function (row) {
          return { row: row, key: cellKey(row.cells[column], kind), direction: direction,
                   order: Number(row.getAttribute("data-order")) };
        });
        entries.sort(compare);
        entries.forEach(function (entry) { body.appendChild(entry.row); });
      });
    });
  });
  Array.prototype.forEach.call(document.querySelectorAll("div.filter"), function (filter) {
    var table = document.getElementById(filter.getAttribute("data-table"));
    if (!table) return;
    var output = filter.querySelector("output");
    var buttons = filter.querySelectorAll("button");
    function show(tag) {
      var rows = table.tBodies[0].rows, shown = 0;
      Array.prototype.forEach.call(rows, function (row) {
        var tags = (row.getAttribute("data-tags") || "").split(" ");
        row.hidden = tag !== "" && tags.indexOf(tag) < 0;
        if (!row.hidden) shown += 1;
      });
      Array.prototype.forEach.call(buttons, function (button) {
        button.setAttribute("aria-pressed", String(button.getAttribute("data-tag") === tag));
      });
      output.textContent = shown + " of " + rows.length + " shown";
    }
    Array.prototype.forEach.call(buttons, function (button) {
      button.addEventListener("click", function () { show(button.getAttribute("data-tag")); });
    });
    filter.hidden = false;
    show("");
  });
})();
)js";

}  // namespace hullcat::exporting
