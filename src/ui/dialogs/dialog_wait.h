// The loop of a dialog that ends with OK or Cancel.
#pragma once

namespace hullcat {

// Runs the event loop on the top window until cmOk (true) or cmCancel (false)
// comes back. Enter and ESC that no view took end it too (true, false), and Space
// (true) when `spaceConfirms`, so that a dialog whose key table or OK button found
// no memory still closes.
bool WaitForOkOrCancel(bool spaceConfirms);

}  // namespace hullcat
