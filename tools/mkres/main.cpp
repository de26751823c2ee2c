// mkres: builds a resource file from manifests.
//
//   mkres -o OUTPUT [-d DEPFILE] MANIFEST...
//
// Each manifest line is "<number> raw|packed <file>"; packed entries are stored in
// the packed resource format. A number may appear only once across all manifests.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "lib/resource_packer.h"

using namespace hullcat::tools;

// Collects the entries of all manifests in one map from resource number to stored bytes, then
// hands the map to the resource file builder in a single step. A bad manifest or entry ends the
// run with exit code 1 before the output is written. As the map sorts by number, the order of the
// manifests affects only the dependency list.
int main(int argc, char** argv) {
  std::string output, depfile;
  std::vector<std::string> manifests;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-o") == 0 && i + 1 < argc) {
      output = argv[++i];
    } else if (std::strcmp(argv[i], "-d") == 0 && i + 1 < argc) {
      depfile = argv[++i];
    } else {
      manifests.emplace_back(argv[i]);
    }
  }
  if (output.empty()) {
    std::fprintf(stderr, "usage: mkres -o OUTPUT [-d DEPFILE] MANIFEST...\n");
    return 2;
  }
  std::map<uint16_t, Bytes> resources;
  // Starts with the manifests themselves and gains each entry's path below, so the depfile covers
  // both kinds of input.
  std::vector<std::string> inputs = manifests;
  for (const std::string& manifest : manifests) {
    std::vector<ManifestEntry> entries;
    std::string error;
    if (!ReadManifest(manifest, entries, error)) {
      std::fprintf(stderr, "mkres: %s\n", error.c_str());
      return 1;
    }
    for (const ManifestEntry& entry : entries) {
      Bytes data;
      if (!ReadWholeFile(entry.path, data)) {
        std::fprintf(stderr, "mkres: %s: cannot read %s\n", manifest.c_str(), entry.path.c_str());
        return 1;
      }
      if (resources.count(entry.number) != 0) {
        std::fprintf(stderr, "mkres: resource %u appears twice\n", entry.number);
        return 1;
      }
      // The limit holds for packed entries alone; a raw entry of 70000 bytes passes this check.
      if (entry.packed && data.size() > 65535) {
        std::fprintf(stderr, "mkres: %s is too large to pack\n", entry.path.c_str());
        return 1;
      }
      resources[entry.number] = entry.packed ? PackResource(data) : data;
      inputs.push_back(entry.path);
    }
  }
  if (!WriteWholeFile(output, BuildResourceFile(resources))) {
    std::fprintf(stderr, "mkres: cannot write %s\n", output.c_str());
    return 1;
  }
  if (!depfile.empty()) {
    // Writes one make rule: the output, a colon, then each input on its own continued line.
    std::ofstream dep(depfile);
    dep << output << ":";
    for (const std::string& in : inputs)
      dep << " \\\n  " << in;
    dep << "\n";
  }
  return 0;
}
