// Looking up the option named at the start of a normalised configuration line.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace hullcat {

struct OptionMatch {
  uint8_t kind;
  uint16_t slot;
  // The 1-based position of the '=' that follows the name (the name's length + 1).
  size_t equalsPosition;
};

// Walks the packed name tree along the line. A name matches only when it is spelled
// in full and followed by '='; the end of the line matches nothing.
std::optional<OptionMatch> FindOption(std::string_view line);

// The same walk over any tree (for tests of damaged or hand-made trees); a tree that
// points outside its `size` bytes finds nothing.
std::optional<OptionMatch> FindOptionInTree(const uint8_t* tree, size_t size,
                                            std::string_view line);

}  // namespace hullcat
