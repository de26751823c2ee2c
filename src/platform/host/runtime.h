// The run-time's way out of the program: the exit procedure chain, the exit code,
// the error address of a run-time error, and the translation of host faults
// (signals, uncaught exceptions) into run-time errors.
//
// Every way out goes through Halt: it calls the exit procedures (each one is taken
// off the chain before it runs and may put the previous one back), writes the
// run-time's own error line if an error address is still set, and ends the process
// with `runtime.exitCode`.
#pragma once

#include <cstdint>

namespace hullcat::platform {

using ExitProcedure = void (*)();

// `runtime = {}` is the state at the start of the program.
struct RuntimeState {
  // Head of the exit procedure chain; nil when no procedure is left.
  ExitProcedure exitProc = nullptr;
  // The code the process ends with.
  int exitCode = 0;
  // Address of the faulting instruction of a run-time error, relative to the
  // program's load address; 0 (nil) for an ordinary end.
  uint32_t errorAddr = 0;
};

extern RuntimeState runtime;

// Run-time error codes raised on the host.
constexpr int kErrorDivideByZero = 200;
constexpr int kErrorStackOverflow = 202;
constexpr int kErrorHeapOverflow = 203;
constexpr int kErrorInvalidPointer = 216;
constexpr int kErrorUnhandledException = 217;

[[noreturn]] void Halt(int code);
// Ends the program with a run-time error at `address` (never 0; 0 is made 1).
[[noreturn]] void RunError(int code, uint32_t address);

// A code address relative to the program's load address, as the error address shows it.
uint32_t CodeAddress(const void* address);

// Turns division faults, invalid memory accesses, stack overflow and uncaught
// exceptions into run-time errors (on an alternate signal stack, so that a stack
// overflow is reported too).
void InstallFaultHandlers();

// Instead of ending the process, Halt calls this hook with the exit code after the
// exit procedures have run. Tests install a hook that throws, so that code which
// ends the program can be exercised inside a test process. The hook must not return.
using ExitHook = void (*)(int code);
void SetExitHook(ExitHook hook);

}  // namespace hullcat::platform
