// What the text viewer keeps between its runs: the last search text, which the
// search box shows again next time.
#pragma once

#include <cstddef>
#include <string>

namespace hullcat {

constexpr size_t kMaxViewerSearchLength = 78;

extern std::string viewerSearchText;

void ResetViewerState();

}  // namespace hullcat
