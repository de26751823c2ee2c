/*
 * Asks the thread library for the calling thread's stack area and subtracts its lowest address
 * from the current frame's address.
 */
#include "platform/host/stack_space.h"

#include <pthread.h>

#include <cstddef>
#include <cstdint>

namespace hullcat::platform {

uint32_t FreeStackBytes() {
  pthread_attr_t attributes;
  if (pthread_getattr_np(pthread_self(), &attributes) != 0) return 0;
  void* lowest = nullptr;
  size_t size = 0;
  const bool known = pthread_attr_getstack(&attributes, &lowest, &size) == 0;
  pthread_attr_destroy(&attributes);
  if (!known || lowest == nullptr) return 0;
  const auto here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
  const auto limit = reinterpret_cast<uintptr_t>(lowest);
  if (here <= limit) return 0;
  const uintptr_t free = here - limit;
  // A distance of 4 GiB or more is reported as the largest 32-bit value instead of wrapping.
  return free > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(free);
}

}  // namespace hullcat::platform
