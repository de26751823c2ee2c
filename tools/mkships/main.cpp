// mkships: the hull pictures of the built-in ship list, in both forms.
//
//   mkships --out DIR [--hulls HULLSPEC.DAT] [--preview PNG [--zoom N]
//           [--first I] [--count N]]
//
// Writes DIR/ship_NNNNN.pic for resources 1001..1103, 1152, 1153 and 20000 above
// each, and DIR/ships.manifest that lists them (packed). The look of each ship comes
// from its hull record in HULLSPEC.DAT when the file has one, else from figures
// made up for its picture number. --preview writes a sheet of the ships before their
// colours are reduced.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "art/hull_traits.h"
#include "art/ship_picture.h"
#include "io/resource_catalogue.h"
#include "lib/resource_packer.h"
#include "platform/host/png_writer.h"

using namespace hullcat;
using namespace hullcat::art;

namespace {

std::string FileName(int resource) {
  char name[32];
  std::snprintf(name, sizeof name, "ship_%05d.pic", resource);
  return name;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out, hullsPath, preview;
  int zoom = 1, first = 0, count = 1000;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--out") == 0) out = argv[i + 1];
    if (std::strcmp(argv[i], "--hulls") == 0) hullsPath = argv[i + 1];
    if (std::strcmp(argv[i], "--preview") == 0) preview = argv[i + 1];
    if (std::strcmp(argv[i], "--zoom") == 0) zoom = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--first") == 0) first = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--count") == 0) count = std::atoi(argv[i + 1]);
  }
  if (out.empty()) {
    std::fprintf(stderr, "usage: mkships --out DIR [--hulls HULLSPEC.DAT] [--preview PNG]\n");
    return 2;
  }
  std::vector<HullTraits> hulls;
  tools::Bytes hullFile;
  if (!hullsPath.empty() && tools::ReadWholeFile(hullsPath, hullFile)) {
    hulls = ReadHullRecords(hullFile);
  }
  const std::vector<int> numbers = BuiltInPictureNumbers();
  // The preview shows the pictures from --first on, --count of them, --zoom times.
  const int shown = std::clamp(static_cast<int>(numbers.size()) - first, 0, count);
  const int columns = std::min(12, std::max(shown, 1));
  const int rows = std::max(1, (shown + columns - 1) / columns);
  const int sheetWidth = columns * kShipPictureWidth * zoom;
  const int sheetHeight = rows * kShipPictureHeight * zoom;
  std::vector<uint8_t> sheet(size_t(sheetWidth) * sheetHeight * 3);
  std::ofstream manifest(out + "/ships.manifest");
  manifest << "# Hull pictures made by mkships\n";
  int made = 0, fromRecords = 0;
  for (size_t n = 0; n < numbers.size(); ++n) {
    int resource = numbers[n] + kPictureResourceOffset;
    std::optional<HullTraits> hull = HullForResource(hulls, resource);
    if (hull) ++fromRecords;
    HullTraits traits = hull ? *hull : DefaultTraits(numbers[n]);
    traits.pictureNumber = numbers[n];
    ShipPictures pictures = MakeShipPictures(traits);
    if (!tools::WriteWholeFile(out + "/" + FileName(resource), pictures.form16) ||
        !tools::WriteWholeFile(out + "/" + FileName(resource + kPicture256Offset),
                               pictures.form256)) {
      std::fprintf(stderr, "mkships: cannot write into %s\n", out.c_str());
      return 1;
    }
    manifest << resource << " packed " << FileName(resource) << "\n";
    manifest << resource + kPicture256Offset << " packed " << FileName(resource + kPicture256Offset)
             << "\n";
    ++made;
    int slot = static_cast<int>(n) - first;
    if (slot < 0 || slot >= shown) continue;
    int cx = slot % columns, cy = slot / columns;
    for (int y = 0; y < kShipPictureHeight * zoom; ++y) {
      for (int x = 0; x < kShipPictureWidth * zoom; ++x) {
        const Color& c = pictures.rendered.at(x / zoom, y / zoom);
        size_t at = (size_t(cy * kShipPictureHeight * zoom + y) * sheetWidth +
                     cx * kShipPictureWidth * zoom + x) *
                    3;
        sheet[at] = static_cast<uint8_t>(c.r * 255);
        sheet[at + 1] = static_cast<uint8_t>(c.g * 255);
        sheet[at + 2] = static_cast<uint8_t>(c.b * 255);
      }
    }
  }
  if (!manifest) {
    std::fprintf(stderr, "mkships: cannot write the manifest\n");
    return 1;
  }
  if (!preview.empty()) {
    platform::WriteRgbPng(preview, sheetWidth, sheetHeight, sheet.data());
  }
  std::printf("mkships: %d pictures, %d from hull records\n", made, fromRecords);
  return 0;
}
