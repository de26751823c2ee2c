// The packed option name tree, made from the option table at build time.
#pragma once

#include <cstddef>
#include <cstdint>

namespace hullcat {

extern const uint8_t kOptionTree[];
extern const size_t kOptionTreeSize;

}  // namespace hullcat
