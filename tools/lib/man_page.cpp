#include "lib/man_page.h"

#include <sstream>
#include <vector>

namespace hullcat::tools {

namespace {

std::string UpperCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// Running text with its marks turned into font changes; false for a mark left open.
bool Inline(const std::string& text, std::string& out) {
  char open = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if ((c == '*' || c == '_') && (open == 0 || open == c)) {
      // A mark opens before a word and closes after one; anything else is text.
      const bool opens = open == 0 && i + 1 < text.size() && text[i + 1] != ' ';
      const bool closes = open == c;
      if (opens || closes) {
        out += closes ? "\\fR" : (c == '*' ? "\\fB" : "\\fI");
        open = closes ? 0 : c;
        continue;
      }
    }
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  return open == 0;
}

// A text line as roff input: a leading "." or "'" would be read as a request.
std::string Line(const std::string& text) {
  if (!text.empty() && (text[0] == '.' || text[0] == '\'')) return "\\&" + text;
  return text;
}

}  // namespace

bool BuildManPage(const std::string& source, const std::string& name, int section,
                  const std::string& footer, std::string& roff, std::string& error) {
  std::ostringstream out;
  out << ".\\\" Made by mkman from " << name << "." << section << ".txt; do not edit.\n";
  out << ".TH " << UpperCase(name) << " " << section << " \"\" \"" << footer << "\" \"Games\"\n";
  std::istringstream lines(source);
  std::string line;
  int number = 0;
  bool inSection = false;
  bool example = false;
  bool paragraphDue = false;
  while (std::getline(lines, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(number) + ": " + why;
      return false;
    };
    if (!line.empty() && line[0] == '#') continue;
    if (line.rfind("= ", 0) == 0) {
      if (example) out << ".fi\n";
      example = false;
      paragraphDue = false;
      out << ".SH " << UpperCase(line.substr(2)) << "\n";
      inSection = true;
      continue;
    }
    if (line.empty()) {
      if (example) out << ".fi\n";
      example = false;
      paragraphDue = true;
      continue;
    }
    if (!inSection) return fail("text before the first section");
    std::string text;
    if (line.rfind("  ", 0) == 0) {
      if (!example) out << (paragraphDue ? ".PP\n" : "") << ".nf\n";
      example = true;
      paragraphDue = false;
      if (!Inline(line.substr(2), text)) return fail("a mark is left open");
      out << Line(text) << "\n";
      continue;
    }
    if (example) out << ".fi\n";
    example = false;
    if (line.rfind(": ", 0) == 0) {
      if (!Inline(line.substr(2), text)) return fail("a mark is left open");
      out << ".TP\n" << Line(text) << "\n";
      paragraphDue = false;
      continue;
    }
    if (paragraphDue) out << ".PP\n";
    paragraphDue = false;
    if (!Inline(line, text)) return fail("a mark is left open");
    out << Line(text) << "\n";
  }
  if (example) out << ".fi\n";
  roff = out.str();
  return true;
}

}  // namespace hullcat::tools
