// The resource numbers the program asks its resource files for, and what each holds.
#pragma once

#include <cstdint>

namespace hullcat {

// Host configuration defaults: the 1670-byte PHost store, then the 792-byte combat
// store. Read with Select and ReadExact; a missing entry gives all-zero defaults.
constexpr uint16_t kResourcePHostDefaults = 510;

// Built-in copies of the ship-list files, packed; used when a file is in neither the
// game directory nor the program directory.
constexpr uint16_t kResourceBeamspecDat = 520;
constexpr uint16_t kResourceEngspecDat = 521;
constexpr uint16_t kResourceHullspecDat = 522;
constexpr uint16_t kResourceTorpspecDat = 523;
constexpr uint16_t kResourceTruehullDat = 524;
constexpr uint16_t kResourceRaceNm = 527;

// Long help texts of the basic hull functions: a text table whose entry id + 1 is the
// text of function id. Read raw.
constexpr uint16_t kResourceFunctionHelp = 552;

// Fonts 0 to 4 (slot i is 3900 + i); 3904 is optional.
constexpr uint16_t kResourceFontBase = 3900;
constexpr int kRequiredFonts = 4;
constexpr int kOptionalFontSlot = 4;

// Background tiles of the 256-colour mode: panels and window frames.
constexpr uint16_t kResourcePanelTile = 4500;
constexpr uint16_t kResourceFrameTile = 4501;

// The program's icon for its window, the picture of the installed icon: 16-bit width
// and height (1 to 256), then the pixels row by row from the top, four bytes each
// (red, green, blue, alpha: 0 transparent, 255 opaque). Packed; optional.
constexpr uint16_t kResourceWindowIcon = 4600;
constexpr int kMaxWindowIconSide = 256;

// Hull pictures: the 16-colour form under picture number + 1000 (hulls 104 and 105
// use 1152 and 1153), the optional 256-colour form 20000 above it. Packed.
constexpr uint16_t kPictureResourceOffset = 1000;
constexpr uint16_t kPicture256Offset = 20000;

}  // namespace hullcat
