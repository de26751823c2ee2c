/*
 * Keeps length-prefixed string copies in the limited heap and checks ahead whether a block would
 * fit. EnsureMemory reserves nothing, so the caller still has to allocate. When making room fails,
 * onFail chooses between silence, the installed report and the end of the program.
 */
#include "io/memory_guard.h"

#include <cstring>

#include "io/fatal_error.h"
#include "io/memory.h"
#include "io/resource_cache.h"
#include "util/strings.h"

namespace hullcat {

namespace {

OutOfMemoryReport outOfMemoryReport = nullptr;
constexpr int32_t kLargestGuardedBlock = 65000;

}  // namespace

uint8_t* NewString(std::string_view s) {
  if (s.empty()) return nullptr;
  s = s.substr(0, kMaxStringLength);
  // One byte more than the text, for the length in front: "abc" takes 4 bytes.
  auto* p = static_cast<uint8_t*>(AllocZeroed(static_cast<uint32_t>(s.size() + 1)));
  if (p == nullptr) return nullptr;
  p[0] = static_cast<uint8_t>(s.size());
  std::memcpy(p + 1, s.data(), s.size());
  return p;
}

void DisposeString(uint8_t* p) {
  FreeBlock(p);
}

std::string HeapStringText(const uint8_t* p) {
  if (p == nullptr) return std::string();
  return std::string(reinterpret_cast<const char*>(p + 1), p[0]);
}

void SetOutOfMemoryReport(OutOfMemoryReport report) {
  outOfMemoryReport = report;
}

bool EnsureMemory(int32_t size, int onFail) {
  if (size <= kLargestGuardedBlock) {
    // Tested before each relief step, so no more is given up than the size needs.
    do {
      if (static_cast<int64_t>(LargestFreeBlock()) >= size) return true;
    } while (RelieveMemory());
  }
  if (onFail == kFailWithMessage) {
    if (outOfMemoryReport != nullptr) outOfMemoryReport();
  } else if (onFail == kFailFatal) {
    FatalError("Out of memory");
  }
  return false;
}

}  // namespace hullcat
