// Heap copies of strings, and the guard that frees cached resources before giving up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hullcat {

// A heap copy of s (a length byte, then the characters) or nullptr for an empty s or
// when there is no memory.
uint8_t* NewString(std::string_view s);
void DisposeString(uint8_t* p);
// The text of a heap copy; empty for nullptr.
std::string HeapStringText(const uint8_t* p);

enum MemoryFailure : int {
  kFailSilently = 0,
  kFailWithMessage = 1,  // the "Out of memory" message box
  kFailFatal = 2,        // FatalError("Out of memory")
};

// True when a block of `size` bytes can be had, after discarding cached resources
// as needed. Sizes above 65000 always fail.
bool EnsureMemory(int32_t size, int onFail);

// How the "Out of memory" message box is shown; the dialogs install it.
using OutOfMemoryReport = void (*)();
void SetOutOfMemoryReport(OutOfMemoryReport report);

}  // namespace hullcat
