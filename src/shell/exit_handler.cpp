#include "shell/exit_handler.h"

#include "devices/timer.h"
#include "platform/host/runtime.h"
#include "platform/input/keyboard_vector.h"
#include "shell/runtime_error_report.h"

namespace hullcat {

platform::KeyboardVector savedKeyboardVector = nullptr;

namespace {

platform::ExitProcedure savedExitProc = nullptr;

}  // namespace

void InstallExitHandler() {
  savedKeyboardVector = platform::GetKeyboardVector();
  savedExitProc = platform::exitProc;
  platform::exitProc = ExitHandler;
}

void ExitHandler() {
  platform::exitProc = savedExitProc;
  platform::SetKeyboardVector(savedKeyboardVector);
  StopTimer();
  if (platform::errorAddr != 0) {
    WriteRuntimeErrorReport(platform::exitCode, platform::errorAddr);
    platform::errorAddr = 0;
    platform::exitCode = kRuntimeErrorExitCode;
  }
}

}  // namespace hullcat
