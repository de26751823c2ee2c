// What the text viewer keeps between its runs: the last search text, which the
// search box shows again next time.
#pragma once

#include <cstddef>
#include <string>

namespace hullcat {

constexpr size_t kMaxViewerSearchLength = 78;

// `viewer = {}` is the state at the start of the program: no search text.
struct ViewerState {
  std::string viewerSearchText;
};

extern ViewerState viewer;

void ResetViewerState();

}  // namespace hullcat
