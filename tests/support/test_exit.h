// Lets tests run code that ends the program: Halt throws ProgramExit instead of
// ending the test process (after the exit procedures have run).
#pragma once

#include <functional>
#include <string>

namespace hullcat::test {

struct ProgramExit {
  int code;
};

// Installs the throwing exit hook (idempotent).
void InstallThrowingExitHook();

// Runs `body` with standard output redirected; gives what it wrote.
std::string CaptureStdout(const std::function<void()>& body);

// Runs `body`, which must end the program; gives its exit code and output.
struct ExitResult {
  int code = -1;
  std::string output;
};
ExitResult ExpectProgramExit(const std::function<void()>& body);

}  // namespace hullcat::test
