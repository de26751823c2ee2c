// An index of the positions of an array by a key of each element: an open-addressing
// table (linear probing) of positions in the program's heap, so that a lookup costs
// the same however long the array grows. The array keeps its own order; the index
// only says where a key is.
//
// The table has twice as many slots as the array has room, so it is never more than
// half full. Elements are only ever appended, and removed from the end (the last
// appended first): that keeps every probe sequence unbroken without markers for
// removed slots.
#pragma once

#include <cstdint>

#include "io/memory.h"

namespace hullcat {

struct PositionIndex {
  uint32_t* slots = nullptr;  // position + 1, 0 for an empty slot
  uint32_t slotBits = 0;      // 2^slotBits slots; 0 while there are none
};

namespace position_index {

inline uint32_t SlotCount(const PositionIndex& index) {
  return index.slots == nullptr ? 0 : 1u << index.slotBits;
}

inline uint32_t HomeSlot(const PositionIndex& index, uint32_t key) {
  // Keys are often regular (function numbers in a row, shifted); a full mix of
  // the bits keeps them from piling up in neighbouring slots.
  key ^= key >> 16;
  key *= 0x7FEB352Du;
  key ^= key >> 15;
  key *= 0x846CA68Bu;
  key ^= key >> 16;
  return key >> (32 - index.slotBits);
}

}  // namespace position_index

// The position of the element with `key`, or -1. `keyAt(position)` gives the key of
// the element at a position.
template <typename KeyAt>
int64_t FindPosition(const PositionIndex& index, uint32_t key, KeyAt keyAt) {
  const uint32_t count = position_index::SlotCount(index);
  if (count == 0) return -1;
  for (uint32_t slot = position_index::HomeSlot(index, key);; slot = (slot + 1) & (count - 1)) {
    const uint32_t entry = index.slots[slot];
    if (entry == 0) return -1;
    if (keyAt(entry - 1) == key) return entry - 1;
  }
}

// Records that the element at `position` has `key`. The table must have room: the
// array never holds more elements than half the slots.
inline void InsertPosition(PositionIndex& index, uint32_t key, uint32_t position) {
  const uint32_t count = position_index::SlotCount(index);
  uint32_t slot = position_index::HomeSlot(index, key);
  while (index.slots[slot] != 0)
    slot = (slot + 1) & (count - 1);
  index.slots[slot] = position + 1;
}

// Forgets the element at `position`, which must be the last one recorded.
inline void RemoveLastPosition(PositionIndex& index, uint32_t key, uint32_t position) {
  const uint32_t count = position_index::SlotCount(index);
  for (uint32_t slot = position_index::HomeSlot(index, key);; slot = (slot + 1) & (count - 1)) {
    if (index.slots[slot] == position + 1) {
      index.slots[slot] = 0;
      return;
    }
  }
}

inline void ReleaseIndex(PositionIndex& index) {
  FreeBlock(index.slots);
  index = PositionIndex{};
}

// Makes a table for an array with room for `room` elements and records the first
// `count` of them in order. False, and the index as it was, when the heap has no
// room for the table.
template <typename KeyAt>
bool RebuildIndex(PositionIndex& index, uint32_t room, uint32_t count, KeyAt keyAt) {
  uint32_t bits = 1;
  while ((1u << bits) < 2 * room)
    ++bits;
  void* block = AllocZeroed((1u << bits) * sizeof(uint32_t));
  if (block == nullptr) return false;
  ReleaseIndex(index);
  index.slots = static_cast<uint32_t*>(block);
  index.slotBits = bits;
  for (uint32_t position = 0; position < count; ++position)
    InsertPosition(index, keyAt(position), position);
  return true;
}

}  // namespace hullcat
