// mkoptiontree: writes the packed option name tree as a C++ source file.
//
//   mkoptiontree OUTPUT.cpp
#include <cstdio>
#include <fstream>

#include "config/option_table.h"
#include "lib/option_tree_builder.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: mkoptiontree OUTPUT.cpp\n");
    return 2;
  }
  std::vector<uint8_t> tree =
      hullcat::tools::BuildOptionTree(hullcat::kOptionTable, hullcat::kOptionCount);
  std::ofstream out(argv[1]);
  out << "// Made by mkoptiontree from the option table; do not edit.\n"
      << "#include \"config/option_tree.h\"\n\n"
      << "namespace hullcat {\n\n"
      << "const uint8_t kOptionTree[] = {";
  for (size_t i = 0; i < tree.size(); ++i) {
    if (i % 16 == 0) out << "\n   ";
    out << " 0x" << std::hex << static_cast<int>(tree[i]) << std::dec << ",";
  }
  out << "\n};\n\nconst size_t kOptionTreeSize = sizeof kOptionTree;\n\n}  // namespace hullcat\n";
  return out ? 0 : 1;
}
