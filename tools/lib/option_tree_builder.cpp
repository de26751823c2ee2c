/*
 * Packs the option table in two passes. BuildOptionTree inserts the names character by character
 * into a trie of Nodes, then Subtree walks the trie and emits the bytes. An alternative's length
 * stands before its bytes, so Subtree builds each child in a vector of its own and appends it once
 * the size is known.
 */
#include "lib/option_tree_builder.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace hullcat::tools {

namespace {

constexpr uint8_t kListEnd = 0x00;
constexpr uint8_t kEndOfName = 0x01;
constexpr uint8_t kLeafBase = 0x80;
constexpr uint8_t kRunBase = 0xC0;
// C0h + 3Fh is FFh, the highest tag; a longer run is split in two.
constexpr size_t kLongestRun = 0x3F;

struct Node {
  bool isName = false;
  uint8_t kind = 0;
  uint16_t slot = 0;
  // The map's sorting gives the ascending order of alternatives.
  std::map<char, std::unique_ptr<Node>> children;
};

void PutU16(std::vector<uint8_t>& out, size_t value) {
  if (value > 0xFFFF) throw std::length_error("option tree subtree too large");
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

void Leaf(std::vector<uint8_t>& out, const Node& node) {
  out.push_back(static_cast<uint8_t>(kLeafBase + node.kind));
  PutU16(out, node.slot);
}

// The subtree below `node`. `sharedEnd`: a list at the end of this subtree leaves its
// end to the list that follows it.
std::vector<uint8_t> Subtree(const Node* node, bool sharedEnd) {
  std::vector<uint8_t> out;
  for (;;) {
    if (node->isName && node->children.empty()) {
      Leaf(out, *node);
      return out;
    }
    if (node->isName) {
      // End-of-name alternative, then the longer names straight on.
      std::vector<uint8_t> leaf;
      Leaf(leaf, *node);
      out.push_back(kEndOfName);
      PutU16(out, leaf.size());
      out.insert(out.end(), leaf.begin(), leaf.end());
    }
    // With the names "AB" and "ABC" this gives C2 'A' 'B', then 01 03 00 and the leaf of "AB",
    // then C1 'C' and the leaf of "ABC". The run stops at a name so that its end can be written;
    // `at == node` lets the next run leave that name.
    if (node->children.size() == 1) {
      // A run of characters through nodes with a single way on.
      std::string run;
      const Node* at = node;
      while (at->children.size() == 1 && run.size() < kLongestRun && (at == node || !at->isName)) {
        run += at->children.begin()->first;
        at = at->children.begin()->second.get();
      }
      out.push_back(static_cast<uint8_t>(kRunBase + run.size()));
      out.insert(out.end(), run.begin(), run.end());
      node = at;
      continue;
    }
    for (auto it = node->children.begin(); it != node->children.end(); ++it) {
      bool last = std::next(it) == node->children.end();
      std::vector<uint8_t> sub = Subtree(it->second.get(), last);
      out.push_back(static_cast<uint8_t>(it->first));
      PutU16(out, sub.size());
      out.insert(out.end(), sub.begin(), sub.end());
    }
    // Only the last alternative may omit its 00h, because the enclosing list's end comes right
    // after it.
    if (!sharedEnd) out.push_back(kListEnd);
    return out;
  }
}

}  // namespace

std::vector<uint8_t> BuildOptionTree(const OptionTableEntry* table, size_t count) {
  Node root;
  for (size_t i = 0; i < count; ++i) {
    Node* at = &root;
    for (const char* c = table[i].name; *c; ++c) {
      // 00h and 01h are tags, and so is everything from 80h.
      if (*c < 0x02 || static_cast<unsigned char>(*c) > 0x7F) {
        throw std::invalid_argument("option name character out of range");
      }
      auto& child = at->children[*c];
      if (!child) child = std::make_unique<Node>();
      at = child.get();
    }
    // A second entry would overwrite the kind and slot of the first.
    if (at->isName) throw std::invalid_argument(std::string("duplicate option ") + table[i].name);
    at->isName = true;
    at->kind = table[i].kind;
    at->slot = table[i].slot;
  }
  return Subtree(&root, false);
}

}  // namespace hullcat::tools
