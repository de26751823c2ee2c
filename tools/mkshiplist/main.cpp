// mkshiplist: builds the built-in ship list from its text tables.
//
//   mkshiplist SOURCE_DIR OUTPUT_DIR
//
// Reads races.txt, hulls.txt, engines.txt, beams.txt, torpedoes.txt and
// truehull.txt from SOURCE_DIR and writes race.nm, hullspec.dat, engspec.dat,
// beamspec.dat, torpspec.dat, truehull.dat, names.vn and shiplist.manifest (the
// resource manifest of the six ship-list files) into OUTPUT_DIR.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "io/resource_catalogue.h"
#include "lib/resource_packer.h"
#include "lib/shiplist_builder.h"

using namespace hullcat::tools;

namespace {

// Reads six text tables into memory, has them built into binary ship-list files, and writes those
// together with a manifest that names them for the resource builder. Each stage runs only if the
// one before succeeded, so a missing or faulty table ends the run before the output directory is
// created or changed. The small helpers report their own failures on stderr, which lets main chain
// them and simply turn a false result into exit code 1.
bool ReadText(const std::string& path, std::string& text) {
  Bytes data;
  if (!ReadWholeFile(path, data)) {
    std::fprintf(stderr, "mkshiplist: cannot read %s\n", path.c_str());
    return false;
  }
  text.assign(data.begin(), data.end());
  return true;
}

// Reports the path itself on failure, so callers need only pass the result on.
bool Write(const std::string& path, const Bytes& data) {
  if (WriteWholeFile(path, data)) return true;
  std::fprintf(stderr, "mkshiplist: cannot write %s\n", path.c_str());
  return false;
}

bool WriteText(const std::string& path, const std::string& text) {
  return Write(path, Bytes(text.begin(), text.end()));
}

// Number 7 with "race.nm" gives "7 packed race.nm". The name has no directory because the manifest
// is written beside the files it lists.
std::string ManifestLine(uint16_t number, const char* file) {
  return std::to_string(number) + " packed " + file + "\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mkshiplist SOURCE_DIR OUTPUT_DIR\n");
    return 2;
  }
  const std::string source = std::string(argv[1]) + "/";
  const std::string output = std::string(argv[2]) + "/";

  ShipListSources sources;
  if (!ReadText(source + "races.txt", sources.races) ||
      !ReadText(source + "hulls.txt", sources.hulls) ||
      !ReadText(source + "engines.txt", sources.engines) ||
      !ReadText(source + "beams.txt", sources.beams) ||
      !ReadText(source + "torpedoes.txt", sources.torpedoes) ||
      !ReadText(source + "truehull.txt", sources.truehull)) {
    return 1;
  }
  ShipListFiles files;
  std::string error;
  if (!BuildShipList(sources, files, error)) {
    std::fprintf(stderr, "mkshiplist: %s\n", error.c_str());
    return 1;
  }

  // The error code form keeps a failure here from throwing; ec is not examined, as a directory
  // that could not be made shows up when the first file is written.
  std::error_code ec;
  std::filesystem::create_directories(argv[2], ec);
  std::string manifest = "# The built-in ship list, used where a game brings none of its own.\n";
  manifest += ManifestLine(hullcat::kResourceBeamspecDat, "beamspec.dat");
  manifest += ManifestLine(hullcat::kResourceEngspecDat, "engspec.dat");
  manifest += ManifestLine(hullcat::kResourceHullspecDat, "hullspec.dat");
  manifest += ManifestLine(hullcat::kResourceTorpspecDat, "torpspec.dat");
  manifest += ManifestLine(hullcat::kResourceTruehullDat, "truehull.dat");
  manifest += ManifestLine(hullcat::kResourceRaceNm, "race.nm");
  // The chain stops at the first failure. The manifest comes last, so it is written only once all
  // the files it lists are in place. names.vn is written too but gets no manifest line.
  const bool written = Write(output + "beamspec.dat", files.beamspec) &&
                       Write(output + "engspec.dat", files.engspec) &&
                       Write(output + "hullspec.dat", files.hullspec) &&
                       Write(output + "torpspec.dat", files.torpspec) &&
                       Write(output + "truehull.dat", files.truehull) &&
                       Write(output + "race.nm", files.raceNm) &&
                       WriteText(output + "names.vn", files.namesVn) &&
                       WriteText(output + "shiplist.manifest", manifest);
  return written ? 0 : 1;
}
