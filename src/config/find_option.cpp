/*
 * Matches the start of a line against a byte-coded tree, moving one cursor through the tree and
 * one through the line. The tag at the tree cursor decides the step: compare a run of characters,
 * choose or skip a branch, accept at a leaf, or give up. There is no backtracking: once a branch
 * is taken, a later mismatch ends the search.
 */
#include "config/find_option.h"

#include "config/option_tree.h"
#include "util/bytes.h"

namespace hullcat {

namespace {

constexpr uint8_t kListEnd = 0x00;
constexpr uint8_t kEndOfName = 0x01;
constexpr uint8_t kLeafBase = 0x80;
constexpr uint8_t kRunBase = 0xC0;

}  // namespace

std::optional<OptionMatch> FindOptionInTree(const uint8_t* tree, size_t size,
                                            std::string_view line) {
  size_t at = 0;   // tree cursor
  size_t pos = 0;  // input cursor
  // The input character under the cursor; the end of the line matches nothing.
  auto input = [&]() -> int {
    // The cast keeps bytes above 127 positive, so none equals the -1 for the end.
    return pos < line.size() ? static_cast<unsigned char>(line[pos]) : -1;
  };
  while (at < size) {
    uint8_t tag = tree[at];
    if (tag >= kRunBase) {
      size_t n = tag - kRunBase;
      if (at + 1 + n > size) return std::nullopt;
      for (size_t i = 0; i < n; ++i) {
        if (input() != tree[at + 1 + i]) return std::nullopt;
        ++pos;
      }
      at += 1 + n;
    } else if (tag >= kLeafBase) {
      if (at + 3 > size || input() != '=') return std::nullopt;
      return OptionMatch{static_cast<uint8_t>(tag - kLeafBase), ReadU16(tree + at + 1), pos + 1};
    } else if (tag == kListEnd) {
      return std::nullopt;
    } else {
      if (at + 3 > size) return std::nullopt;
      size_t skip = ReadU16(tree + at + 1);
      bool taken = tag == kEndOfName ? input() == '=' : input() == tag;
      if (taken) {
        // The '=' is left unread because the leaf tests for it itself.
        if (tag != kEndOfName) ++pos;
        at += 3;
      } else {
        // Passes over the branch's subtree to the next alternative.
        at += 3 + skip;
      }
    }
  }
  return std::nullopt;
}

std::optional<OptionMatch> FindOption(std::string_view line) {
  return FindOptionInTree(kOptionTree, kOptionTreeSize, line);
}

}  // namespace hullcat
