/*
 * Ends the program by one path: faults and uncaught exceptions become an error code and an
 * address, RunError stores the address, and Halt runs the exit chain, prints and leaves. The
 * shared state is the runtime variable, which exit procedures may change, so Halt reads it anew
 * after the chain. InstallFaultHandlers must have run before signals and std::terminate lead here.
 */
#include "platform/host/runtime.h"

#include <signal.h>
#include <ucontext.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <new>

#include "platform/host/console.h"
#include "platform/host/fault_injection.h"
#include "util/digits.h"

extern "C" char __executable_start;

namespace hullcat::platform {

RuntimeState runtime;

namespace {

ExitHook exitHook = nullptr;
volatile sig_atomic_t inFaultHandler = 0;
// FaultHandler does not return, so after a fault the exit procedures and the hook run within this
// room too.
constexpr size_t kAltStackSize = 64 * 1024;

void WriteDecimal(char*& out, unsigned value) {
  out += WriteDecimalDigits(value, out);
}

// Four digits of a 16-bit half of an address.
void WriteHex4(char*& out, unsigned value) {
  out += WriteHexDigits(value & 0xFFFF, 4, out);
}

// The run-time's own message for an error nobody reported.
void WriteRuntimeLine() {
  // The longest line takes 39 characters; code 200 at 0x00012345 reads "Runtime error 200 at
  // 0001:2345."
  char line[64];
  char* out = line;
  for (const char* s = "Runtime error "; *s; ++s)
    *out++ = *s;
  WriteDecimal(out, static_cast<unsigned>(runtime.exitCode));
  for (const char* s = " at "; *s; ++s)
    *out++ = *s;
  WriteHex4(out, runtime.errorAddr >> 16);
  *out++ = ':';
  WriteHex4(out, runtime.errorAddr & 0xFFFF);
  *out++ = '.';
  *out++ = '\n';
  ConsoleWriteRaw(line, static_cast<size_t>(out - line));
}

// A fault is a stack overflow when it lies within reach of the stack pointer of the
// code it interrupted: the memory there is the stack, which grows on demand, so the
// only fault there is at the end of the stack's room (a large frame is probed page
// by page, hence the reach below). Nothing needs to be known about the stack
// beforehand.
bool IsStackOverflow(uintptr_t faultAddress, uintptr_t stackPointer) {
  if (stackPointer == 0) return false;
  constexpr uintptr_t kGuardReach = 1024 * 1024;
  // With the stack pointer at 0x500000, fault addresses from 0x400000 to 0x500FFF count as
  // overflow.
  return faultAddress < stackPointer + 4096 && faultAddress + kGuardReach >= stackPointer;
}

uintptr_t InterruptedStackPointer(void* context) {
#if defined(__x86_64__)
  auto* uc = static_cast<ucontext_t*>(context);
  return static_cast<uintptr_t>(uc->uc_mcontext.gregs[REG_RSP]);
#elif defined(__aarch64__)
  auto* uc = static_cast<ucontext_t*>(context);
  return static_cast<uintptr_t>(uc->uc_mcontext.sp);
#else
  (void)context;
  return 0;
#endif
}

uintptr_t FaultingInstruction(void* context) {
#if defined(__x86_64__)
  auto* uc = static_cast<ucontext_t*>(context);
  return static_cast<uintptr_t>(uc->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
  auto* uc = static_cast<ucontext_t*>(context);
  return static_cast<uintptr_t>(uc->uc_mcontext.pc);
#else
  (void)context;
  return 0;
#endif
}

void FaultHandler(int signal, siginfo_t* info, void* context) {
  // The flag is not cleared, so another fault signal handled during the exit procedures ends the
  // process at once.
  if (inFaultHandler) _exit(255);
  inFaultHandler = 1;
  int code = kErrorInvalidPointer;
  if (signal == SIGFPE) {
    code = kErrorDivideByZero;
  } else if (signal == SIGSEGV && IsStackOverflow(reinterpret_cast<uintptr_t>(info->si_addr),
                                                  InterruptedStackPointer(context))) {
    code = kErrorStackOverflow;
  }
  uintptr_t pc = FaultingInstruction(context);
  RunError(code, CodeAddress(reinterpret_cast<const void*>(pc)));
}

void TerminateHandler() {
  int code = kErrorUnhandledException;
  // Rethrowing is how the exception's type is learned; with none pending, code 217 stays.
  if (std::exception_ptr pending = std::current_exception()) {
    try {
      std::rethrow_exception(pending);
    } catch (const std::bad_alloc&) {
      code = kErrorHeapOverflow;
    } catch (...) {
    }
  }
  RunError(code, CodeAddress(__builtin_return_address(0)));
}

}  // namespace

uint32_t CodeAddress(const void* address) {
  auto value = reinterpret_cast<uintptr_t>(address);
  auto base = reinterpret_cast<uintptr_t>(&__executable_start);
  // With the image loaded at 0x555555554000, the address 0x555555556345 gives 0x2345.
  return static_cast<uint32_t>(value - base);
}

[[noreturn]] void Halt(int code) {
  runtime.exitCode = code;
  while (runtime.exitProc != nullptr) {
    ExitProcedure procedure = runtime.exitProc;
    // Taken off before the call, so that a procedure which itself calls Halt is not started again.
    runtime.exitProc = nullptr;
    procedure();
  }
  // Tested after the chain: an exit procedure that has reported the error itself can set errorAddr
  // to 0 to suppress this line.
  if (runtime.errorAddr != 0) WriteRuntimeLine();
  ReportFaultCounts();
  if (exitHook != nullptr) {
    ExitHook hook = exitHook;
    hook(runtime.exitCode);
  }
  _exit(runtime.exitCode);
}

[[noreturn]] void RunError(int code, uint32_t address) {
  // Halt would take 0 for an ordinary end and write no error line.
  runtime.errorAddr = address != 0 ? address : 1;
  Halt(code);
}

void InstallFaultHandlers() {
  static char* altStack = nullptr;
  // Allocated once and kept; a later call then only sets the handlers again.
  if (altStack == nullptr) {
    altStack = static_cast<char*>(std::malloc(kAltStackSize));
    if (altStack != nullptr) {
      stack_t ss{};
      ss.ss_sp = altStack;
      ss.ss_size = kAltStackSize;
      sigaltstack(&ss, nullptr);
    }
  }
  struct sigaction action {};
  action.sa_sigaction = FaultHandler;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGFPE, SIGSEGV, SIGBUS, SIGILL})
    sigaction(signal, &action, nullptr);
  std::set_terminate(TerminateHandler);
}

void SetExitHook(ExitHook hook) {
  exitHook = hook;
}

}  // namespace hullcat::platform
