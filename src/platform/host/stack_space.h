// How much of the stack is left: the distance from the caller's stack position down
// to the lowest address the stack of the calling thread may grow to.
#pragma once

#include <cstdint>

namespace hullcat::platform {

// 0 when the host cannot tell.
uint32_t FreeStackBytes();

}  // namespace hullcat::platform
