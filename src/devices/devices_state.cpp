/*
 * Ends the mouse before the timer service is reset.
 */
#include "devices/devices_state.h"

#include "devices/mouse_driver.h"
#include "devices/timer.h"

namespace hullcat {

void ResetDevicesState() {
  ResetMouse();
  ResetTimerService();
}

}  // namespace hullcat
