#include "shell/hook_setup.h"

#include "config/config_dialogs.h"
#include "devices/mouse_driver.h"
#include "devices/pointer_shape.h"
#include "devices/timer.h"
#include "graphics/graphics_steps.h"
#include "io/memory_guard.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/question_box.h"
#include "ui/input_state.h"
#include "ui/ui_state.h"
#include "ui/window_stack.h"

namespace hullcat {

namespace {

// The mouse object of a graphics start (none without a mouse driver); the event
// handling has not switched the pointer on yet.
void CreateMouse() {
  SetMouseDriver(MouseDriver::Create());
  ui.pointerShown = false;
}

void SetArrowShape() {
  SetMouseShape(kArrowShape, 0, 0);
}

void DropMouse() {
  SetMouseDriver(nullptr);
}

}  // namespace

void InstallProgramHooks() {
  SetGraphicsStep(GraphicsStepKind::kStartTimer, StartTimer);
  SetGraphicsStep(GraphicsStepKind::kCreateMouse, CreateMouse);
  SetGraphicsStep(GraphicsStepKind::kCloseWindows, CloseAllWindows);
  SetGraphicsStep(GraphicsStepKind::kSetMouseShape, SetArrowShape);
  SetGraphicsStep(GraphicsStepKind::kDropMouse, DropMouse);
  SetGraphicsStep(GraphicsStepKind::kStopTimer, StopTimer);
  // The dialogs are windows while graphics are up and console texts otherwise.
  SetConfigDialogs(MessageBox, AskYesNoDefaultNo);
  SetOutOfMemoryReport(ShowOutOfMemory);
}

}  // namespace hullcat
