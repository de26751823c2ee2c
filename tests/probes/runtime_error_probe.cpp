// Provokes one kind of run-time error, named by the first argument, with the
// program's exit handling installed; the tests check the report it leaves.
#include <sys/mman.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <stdexcept>

#include "io/memory.h"
#include "platform/host/runtime.h"
#include "shell/exit_handler.h"

namespace {

volatile int zero = 0;
volatile int sink = 0;

int Divide(int a) {
  return a / zero;
}

int Recurse(int depth) {
  volatile char pad[512];
  pad[0] = static_cast<char>(depth);
  if (depth == -1) return pad[0];
  return Recurse(depth + 1) + pad[0];
}

}  // namespace

int main(int argc, char** argv) {
  hullcat::platform::InstallFaultHandlers();
  hullcat::InstallExitHandler();
  const char* kind = argc > 1 ? argv[1] : "";
  if (std::strcmp(kind, "divide") == 0) {
    sink = Divide(7);
  } else if (std::strcmp(kind, "stack") == 0) {
    sink = Recurse(0);
  } else if (std::strcmp(kind, "heap") == 0) {
    hullcat::SetHeapLimit(1000);
    hullcat::HeapAlloc(2000);
  } else if (std::strcmp(kind, "badalloc") == 0) {
    throw std::bad_alloc();
  } else if (std::strcmp(kind, "segv") == 0) {
    sink = *reinterpret_cast<volatile int*>(16);
  } else if (std::strcmp(kind, "bus") == 0) {
    // A file mapping beyond the end of its file raises SIGBUS.
    FILE* f = std::tmpfile();
    void* map = mmap(nullptr, 4096, PROT_READ, MAP_SHARED, fileno(f), 0);
    sink = *static_cast<volatile char*>(map);
  } else if (std::strcmp(kind, "exception") == 0) {
    throw std::runtime_error("probe");
  } else if (std::strcmp(kind, "halt") == 0) {
    hullcat::platform::Halt(3);
  }
  hullcat::platform::Halt(0);
}
