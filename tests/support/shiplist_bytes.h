// Small ship-list files made in a test: hull records and component files that carry
// only names (every other field is zero).
#pragma once

#include <string>
#include <vector>

#include "lib/resource_packer.h"

namespace hullcat::test {

// hullspec.dat with one 60-byte record per name.
tools::Bytes HullFileOf(const std::vector<std::string>& names);

// A component file of `count` records of `recordSize` bytes whose 20-byte names are
// taken from `names` (missing names stay blank).
tools::Bytes ComponentFileOf(const std::vector<std::string>& names, size_t count,
                             size_t recordSize);

}  // namespace hullcat::test
