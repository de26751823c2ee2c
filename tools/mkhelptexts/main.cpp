// mkhelptexts: builds the text table of the function help texts and its manifest.
//
//   mkhelptexts SOURCE TABLE MANIFEST
//
// SOURCE is the readable help text file, TABLE the text table written for the
// resource file, MANIFEST a one-line manifest that puts TABLE under its resource
// number (TABLE must lie in the manifest's directory).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "io/resource_catalogue.h"
#include "lib/help_text_table.h"

using namespace hullcat::tools;

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: mkhelptexts SOURCE TABLE MANIFEST\n");
    return 2;
  }
  Bytes source;
  if (!ReadWholeFile(argv[1], source)) {
    std::fprintf(stderr, "mkhelptexts: cannot read %s\n", argv[1]);
    return 1;
  }
  std::vector<std::string> texts;
  std::string error;
  Bytes table;
  if (!ParseHelpTexts(std::string(source.begin(), source.end()), texts, error) ||
      !BuildTextTable(texts, table, error)) {
    std::fprintf(stderr, "mkhelptexts: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  if (!WriteWholeFile(argv[2], table)) {
    std::fprintf(stderr, "mkhelptexts: cannot write %s\n", argv[2]);
    return 1;
  }
  std::ofstream manifest(argv[3]);
  manifest << "# Made by mkhelptexts; do not edit.\n"
           << hullcat::kResourceFunctionHelp << " raw "
           << std::filesystem::path(argv[2]).filename().string() << "\n";
  return manifest ? 0 : 1;
}
