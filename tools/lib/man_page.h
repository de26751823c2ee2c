// The manual page from its readable source (data/man/hullcat.6.txt) to roff.
//
// The source is lines of text: "#" starts a comment line; "= NAME" starts a section;
// a blank line starts a new paragraph; ": term" starts an entry of a list whose
// description is the lines that follow it; a line starting with two spaces is shown
// as it is (an example, kept together with the lines like it). In running text
// *word* is bold and _word_ italic; "\" and "-" are written so that roff shows them
// as typed.
#pragma once

#include <string>

namespace hullcat::tools {

// The roff text of the page `name`(`section`), with `footer` (the program and its
// version) in the header line. Gives false and an error naming the line for a
// source of no known form (text before the first section, an unclosed * or _).
bool BuildManPage(const std::string& source, const std::string& name, int section,
                  const std::string& footer, std::string& roff, std::string& error);

}  // namespace hullcat::tools
