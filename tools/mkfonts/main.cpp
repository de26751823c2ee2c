// mkfonts: renders the program's fonts from free faces into font resources and
// writes the manifest that puts them into the resource file as 3900 + slot.
//
//   mkfonts --out DIR --sans FILE --sans-bold FILE --sans-mono FILE --fixed FILE
#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "io/resource_catalogue.h"
#include "lib/resource_packer.h"
#include "mkfonts/drawn_glyphs.h"
#include "mkfonts/font_choices.h"
#include "mkfonts/font_writer.h"
#include "mkfonts/glyph_map.h"
#include "mkfonts/glyph_renderer.h"

namespace hullcat::tools {
namespace {

constexpr char32_t kMissingGlyphStandIn = U'?';

int Fail(const std::string& message) {
  std::fprintf(stderr, "mkfonts: %s\n", message.c_str());
  return 1;
}

// Makes one font: opens its faces, fits the height to the limit, then fills a cell for each code,
// from a drawing if there is one and otherwise from a face. The renderer lives for this font only,
// since its faces are set to this font's pixel size.
bool MakeFont(const FontChoice& choice, const std::map<FaceKind, std::string>& files, Bytes& out,
              std::string& error) {
  GlyphRenderer renderer;
  for (FaceKind kind : choice.faces) {
    // at() throws for a missing kind; Run calls this only when all four files are given.
    if (!renderer.AddFace(files.at(kind), choice.pixelSize, error)) return false;
  }
  int ascent = renderer.Ascent();
  const int descent = renderer.Descent();
  int height = ascent + descent;
  if (height > choice.maxHeight) {
    // Rows the face reserves beyond the limit come off the top and bottom evenly.
    const int excess = height - choice.maxHeight;
    // An odd excess takes the extra row from the top: 19 rows with a limit of 16 lose two above
    // the baseline and one below. The lowered ascent then serves as the baseline row.
    ascent -= (excess + 1) / 2;
    height = choice.maxHeight;
  }
  CellLayout layout{height, ascent, choice.fixedWidth, choice.monochrome};
  std::array<GlyphCell, 256> cells;
  for (int code = 0; code < 256; ++code) {
    const char32_t character = FontCodeToUnicode(static_cast<uint8_t>(code));
    // The cell stays at width 0, which the font writer turns into an empty record.
    if (character == 0) continue;
    std::string drawnError;
    if (auto drawn = DrawnGlyph(choice.slot, static_cast<uint8_t>(code), layout, drawnError)) {
      cells[code] = std::move(*drawn);
      continue;
    }
    // No drawing and no error text means that the face serves; an error text means a drawing made
    // for another cell height, which stops the font.
    if (!drawnError.empty()) {
      error = drawnError;
      return false;
    }
    if (!renderer.Render(character, layout, cells[code])) {
      std::fprintf(stderr, "mkfonts: font %d has no glyph for U+%04X (code %02Xh)\n", choice.slot,
                   static_cast<unsigned>(character), code);
      // A failed Render leaves the cell untouched, so without a "?" in the faces the code keeps
      // width 0.
      renderer.Render(kMissingGlyphStandIn, layout, cells[code]);
    }
  }
  return BuildFontResource(cells, height, ascent, choice.coverage, out, error);
}

int Run(int argc, char** argv) {
  std::string outDir;
  std::map<FaceKind, std::string> files;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    const std::string value = argv[i + 1];
    if (option == "--out") {
      outDir = value;
    } else if (option == "--sans") {
      files[FaceKind::kSans] = value;
    } else if (option == "--sans-bold") {
      files[FaceKind::kSansBold] = value;
    } else if (option == "--sans-mono") {
      files[FaceKind::kSansMono] = value;
    } else if (option == "--fixed") {
      files[FaceKind::kFixed] = value;
    } else {
      return Fail("unknown option " + option);
    }
  }
  // The map's keys can only be the four face kinds, so a size of 4 means that each was given.
  if (outDir.empty() || files.size() != 4) {
    return Fail(
        "usage: mkfonts --out DIR --sans FILE --sans-bold FILE --sans-mono FILE --fixed FILE");
  }
  std::string manifest = "# The program's fonts, made by mkfonts.\n";
  for (const FontChoice& choice : FontChoices()) {
    Bytes font;
    std::string error;
    if (!MakeFont(choice, files, font, error)) {
      return Fail("font " + std::to_string(choice.slot) + ": " + error);
    }
    const std::string name = "font" + std::to_string(choice.slot) + ".fnt";
    if (!WriteWholeFile(outDir + "/" + name, font)) return Fail("cannot write " + name);
    // With the base of 3900, slot 2 gives the line "3902 raw font2.fnt".
    manifest += std::to_string(kResourceFontBase + choice.slot) + " raw " + name + "\n";
  }
  Bytes manifestBytes(manifest.begin(), manifest.end());
  // Written last, after every font has been written, so a run that fails earlier leaves no new
  // manifest.
  if (!WriteWholeFile(outDir + "/fonts.manifest", manifestBytes)) {
    return Fail("cannot write the manifest");
  }
  return 0;
}

}  // namespace
}  // namespace hullcat::tools

int main(int argc, char** argv) {
  return hullcat::tools::Run(argc, argv);
}
