// The text viewer: shows a text file (the program's manual) full screen until the
// user leaves it with ESC. See text_view_window.h for its keys.
#pragma once

#include <string_view>

#include "viewer/text_document.h"
#include "viewer/text_view_window.h"

namespace hullcat {

// A plain name (without a directory) is looked for in the game directory, then the
// program directory, then as given; a path with a directory is opened as given.
// A file that does not open is reported ("Can't open file " and the path); without
// room for the viewer's tables it returns at once. A file of more than 2000 lines,
// or one the memory does not hold, is shown truncated after a message.
void ViewTextFile(std::string_view path);

// What ViewTextFile does before it waits for the first key: the file loaded into
// `document` (with the Wait box, and the message when it was truncated) and the
// viewer's window opened and drawn, on top of the window stack. nullptr, with
// nothing opened, where ViewTextFile returns without showing the text.
TextViewWindow* OpenTextViewer(std::string_view path, TextDocument& document);

}  // namespace hullcat
