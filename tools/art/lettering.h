// Text rendered with a TrueType font into a coverage mask, for the lettering of the
// title picture and of the specimen sheets.
#pragma once

#include <string>

#include "art/image.h"

namespace hullcat::art {

// The font of the Debian package fonts-dejavu-core.
inline const std::string kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The text in one line, `pixelHeight` pixels from ascender to descender, with
// `extraSpacing` pixels between letters. An empty mask when the font cannot be read.
Mask RenderText(const std::string& fontPath, int pixelHeight, const std::string& text,
                int extraSpacing = 0);

}  // namespace hullcat::art
