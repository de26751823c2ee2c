// The picture of a hull as the detail panel shows it, as the bytes of a PNG image.
#pragma once

#include <cstdint>
#include <string>

namespace hullcat::exporting {

// The PNG of picture resource `resourceId`, in its 256-colour form where the resource
// files have one; empty when they hold neither form or the picture does not fit its
// bytes. A picture that is there but cannot be loaded (no room in the program's heap,
// a failed read) ends the program with its FATAL line.
std::string HullPicturePng(int resourceId);

}  // namespace hullcat::exporting
