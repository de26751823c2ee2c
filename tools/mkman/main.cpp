// mkman: the manual page from its readable source.
//
//   mkman SOURCE OUTPUT VERSION
//
// SOURCE is data/man/hullcat.6.txt, OUTPUT the roff page hullcat.6, VERSION the
// program's version for the page's header.
#include <cstdio>
#include <string>

#include "lib/man_page.h"
#include "lib/resource_packer.h"

using namespace hullcat::tools;

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: mkman SOURCE OUTPUT VERSION\n");
    return 2;
  }
  Bytes source;
  if (!ReadWholeFile(argv[1], source)) {
    std::fprintf(stderr, "mkman: cannot read %s\n", argv[1]);
    return 1;
  }
  std::string roff, error;
  if (!BuildManPage(std::string(source.begin(), source.end()), "hullcat", 6,
                    std::string("Hullcat ") + argv[3], roff, error)) {
    std::fprintf(stderr, "mkman: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  if (!WriteWholeFile(argv[2], Bytes(roff.begin(), roff.end()))) {
    std::fprintf(stderr, "mkman: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
