// The graphics state back to the start of the program: text mode bookkeeping off,
// no fonts, no tiles, no row buffer, the default drawing state, palette and built-in
// display settings, and no start or end steps installed.
#pragma once

namespace hullcat {

// A graphics start still on ends as DoneGraphics ends it; otherwise the fonts and
// the row buffer are freed and an engine or tiles made elsewhere are only
// forgotten (their owner gives them back).
void ResetGraphicsState();

}  // namespace hullcat
