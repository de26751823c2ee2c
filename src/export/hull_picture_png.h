// The picture of a hull as the detail panel shows it, as the bytes of a PNG image.
#pragma once

#include <cstdint>
#include <string>

namespace hullcat::exporting {

// The PNG of picture resource `resourceId`, in its 256-colour form where the resource
// file has one; empty when neither form exists, fits its bytes, or finds room in the
// program's heap.
std::string HullPicturePng(int resourceId);

}  // namespace hullcat::exporting
