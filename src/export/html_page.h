// The document as one self-contained web page: inline style and script, pictures as
// PNG data inside the page, nothing fetched from anywhere (its content security
// policy allows nothing else). Each table is a section; a table of many rows can be
// sorted by any column (a click on its header; again for the other direction), and
// one with filter choices can be narrowed to the rows of one tag. Without scripts it
// is a plain table of every row. In a narrow window each row becomes a block of
// labelled values.
//
// The escaping rule, all here: in text and in attribute values (always in double
// quotes) & < > " ' become character references; control characters other than TAB,
// LF and CR, which a page may not hold, become U+FFFD. Texts are converted from code
// page 437 to UTF-8 first.
#pragma once

#include <string>
#include <string_view>

#include "export/export_document.h"

namespace hullcat::exporting {

// `utf8` escaped for the page's text or a quoted attribute value.
std::string HtmlText(std::string_view utf8);

std::string BuildHtmlPage(const Document& document);

// The page's style sheet and script (html_page_assets.cpp).
extern const char* const kPageStyle;
extern const char* const kPageScript;

}  // namespace hullcat::exporting
