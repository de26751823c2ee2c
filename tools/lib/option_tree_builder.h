// Packs the option table into the name tree the configuration reader searches.
//
// The tree is a sequence of elements, each starting with a tag byte (16-bit values
// little-endian): 00h ends a list of alternatives; 01h + skip is the alternative for
// the end of a name (taken on '='); a character 02h..7Fh + skip is the alternative
// for that character; 80h..BFh + slot is a leaf of kind tag - 80h; C0h..FFh is a run
// of tag - C0h characters that must follow in order. An alternative's subtree is the
// `skip` bytes after its skip field. A subtree is runs followed by a leaf or by a list
// of alternatives in ascending character order; a list whose subtree belongs to the
// last alternative of its parent list shares the parent's list end. A name that is
// also the start of another name has an end-of-name alternative followed directly by
// the longer name's subtree.
#pragma once

#include <cstdint>
#include <vector>

#include "config/option_table.h"

namespace hullcat::tools {

std::vector<uint8_t> BuildOptionTree(const OptionTableEntry* table, size_t count);

}  // namespace hullcat::tools
