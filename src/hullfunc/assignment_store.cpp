#include "hullfunc/assignment_store.h"

#include <algorithm>
#include <new>

#include "hullfunc/basic_functions.h"
#include "hullfunc/position_index.h"
#include "io/fatal_error.h"
#include "io/memory.h"
#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"

namespace hullcat {

namespace {

constexpr uint32_t kFirstListRoom = 8;
constexpr uint32_t kFirstTableRoom = 16;
constexpr char kOutOfMemory[] = "Out of memory";

struct RestrictedFunction {
  uint16_t basic;
  uint16_t levels;
};

struct DefaultAssignment {
  int hull;
  int function;
};

// The built-in assignments, used when no definition file exists or a file asks for
// them; hulls beyond the loaded list are skipped.
constexpr DefaultAssignment kDefaultAssignments[] = {
    {3, 3},  {3, 8},   {7, 10}, {8, 4},   {9, 17},  {29, 15}, {31, 15}, {39, 19}, {41, 18},
    {42, 9}, {44, 7},  {45, 7}, {46, 7},  {51, 6},  {56, 12}, {64, 5},  {69, 11}, {69, 29},
    {77, 6}, {84, 14}, {87, 6}, {96, 13}, {96, 17}, {97, 2},  {104, 1}, {105, 0},
};
constexpr int kDefaultCloakHulls[] = {21, 22, 25, 26, 27, 28, 32, 33, 36, 38, 43, 44, 45, 46, 47};

AssignmentList* lists = nullptr;
// One index per list, by function and kind: the reader looks an assignment up for
// every selected hull on every line, so a search through the list would make big
// files cost the square of their length.
PositionIndex* listIndexes = nullptr;
int listCount = 0;
RestrictedFunction* restricted = nullptr;
uint32_t restrictedCount = 0;
uint32_t restrictedRoom = 0;
PositionIndex restrictedIndex;

// Doubles the room of a block of `room` elements (or gives it `firstRoom`), ending
// the program when the heap has no space for it.
template <typename T>
void Grow(T*& block, uint32_t& room, uint32_t firstRoom) {
  uint32_t newRoom = room == 0 ? firstRoom : room * 2;
  void* grown = ResizeBlock(newRoom * sizeof(T), block, room * sizeof(T));
  if (grown == nullptr) FatalError(kOutOfMemory);
  block = static_cast<T*>(grown);
  room = newRoom;
}

uint32_t AssignmentKey(uint16_t function, uint8_t kind) {
  return static_cast<uint32_t>(function) << 8 | kind;
}

uint32_t RestrictedKey(uint16_t basic, uint16_t levels) {
  return static_cast<uint32_t>(basic) << 16 | levels;
}

Assignment* Find(int list, int function, uint8_t kind) {
  // Numbers outside 16 bits are never stored, so they are never found.
  if (function < 0 || function > 0xFFFF) return nullptr;
  const AssignmentList& l = lists[list];
  int64_t position = FindPosition(
      listIndexes[list], AssignmentKey(static_cast<uint16_t>(function), kind),
      [&l](uint32_t i) { return AssignmentKey(l.items[i].function, l.items[i].kind); });
  return position < 0 ? nullptr : &l.items[position];
}

// Grows list `list` and its index together.
void GrowList(int list) {
  AssignmentList& l = lists[list];
  Grow(l.items, l.capacity, kFirstListRoom);
  bool indexed = RebuildIndex(listIndexes[list], l.capacity, l.count, [&l](uint32_t i) {
    return AssignmentKey(l.items[i].function, l.items[i].kind);
  });
  if (!indexed) FatalError(kOutOfMemory);
}

}  // namespace

void InitHullFunctions() {
  ReleaseHullFunctions();
  int count = std::max<int>(ships.hullCount, 0) + 1;
  void* block = AllocZeroed(static_cast<uint32_t>(count) * sizeof(AssignmentList));
  if (block == nullptr) FatalError(kOutOfMemory);
  lists = static_cast<AssignmentList*>(block);
  for (int i = 0; i < count; ++i)
    new (&lists[i]) AssignmentList{nullptr, 0, 0};
  listCount = count;
  void* indexBlock = AllocZeroed(static_cast<uint32_t>(count) * sizeof(PositionIndex));
  if (indexBlock == nullptr) FatalError(kOutOfMemory);
  listIndexes = static_cast<PositionIndex*>(indexBlock);
  for (int i = 0; i < count; ++i)
    new (&listIndexes[i]) PositionIndex{};
}

void ReleaseHullFunctions() {
  for (int i = 0; i < listCount; ++i) {
    FreeBlock(lists[i].items);
    if (listIndexes != nullptr) ReleaseIndex(listIndexes[i]);
  }
  FreeBlock(lists);
  lists = nullptr;
  FreeBlock(listIndexes);
  listIndexes = nullptr;
  listCount = 0;
  FreeBlock(restricted);
  restricted = nullptr;
  restrictedCount = 0;
  restrictedRoom = 0;
  ReleaseIndex(restrictedIndex);
}

void AddAssignment(int list, int function, uint16_t add, uint16_t remove, uint8_t kind) {
  if (list < 0 || list >= listCount) return;
  if (Assignment* existing = Find(list, function, kind)) {
    existing->players = static_cast<uint16_t>((existing->players | add) & ~remove);
    return;
  }
  uint16_t players = static_cast<uint16_t>(add & ~remove);
  if (players == 0) return;
  AssignmentList& l = lists[list];
  if (l.count == l.capacity) GrowList(list);
  // The number is stored in 16 bits, as the store always has.
  const Assignment added{static_cast<uint16_t>(function), players, kind};
  InsertPosition(listIndexes[list], AssignmentKey(added.function, kind), l.count);
  l.items[l.count++] = added;
}

int RegisterFunction(int basic, uint16_t levels) {
  if (!IsBasicFunction(basic)) return -1;
  uint16_t mask = levels & kAllLevels;
  if (mask == kAllLevels) return basic;
  auto keyAt = [](uint32_t k) { return RestrictedKey(restricted[k].basic, restricted[k].levels); };
  const uint32_t key = RestrictedKey(static_cast<uint16_t>(basic), mask);
  int64_t k = FindPosition(restrictedIndex, key, keyAt);
  if (k >= 0) return kRestrictedFunctionBase + static_cast<int>(k) + 1;
  if (restrictedCount >= static_cast<uint32_t>(kMaxRestrictedFunctions)) return -1;
  if (restrictedCount == restrictedRoom) {
    Grow(restricted, restrictedRoom, kFirstTableRoom);
    if (!RebuildIndex(restrictedIndex, restrictedRoom, restrictedCount, keyAt))
      FatalError(kOutOfMemory);
  }
  InsertPosition(restrictedIndex, key, restrictedCount);
  restricted[restrictedCount++] = RestrictedFunction{static_cast<uint16_t>(basic), mask};
  return kRestrictedFunctionBase + static_cast<int>(restrictedCount);
}

void ClearAssignments() {
  for (int i = 0; i < listCount; ++i) {
    // Last in, first out: each removal leaves the others' probe sequences whole,
    // and the cost is that of what the list held.
    AssignmentList& l = lists[i];
    while (l.count > 0) {
      --l.count;
      RemoveLastPosition(listIndexes[i],
                         AssignmentKey(l.items[l.count].function, l.items[l.count].kind), l.count);
    }
  }
}

void AddDefaultAssignments() {
  for (const DefaultAssignment& d : kDefaultAssignments) {
    AddAssignment(d.hull, d.function, kAllPlayers, 0, kAssignedToHull);
  }
  for (int hull : kDefaultCloakHulls) {
    AddAssignment(hull, kFunctionCloak, kAllPlayers, 0, kAssignedToHull);
  }
}

void PromoteUniversalFunctions() {
  const int lastHull = listCount - 1;
  if (lastHull < 1) return;
  // Promotion only adds to list 0 and changes player masks, so hull 1's list keeps
  // its length and order while it is walked.
  const AssignmentList& first = lists[1];
  for (uint32_t i = 0; i < first.count; ++i) {
    const Assignment candidate = first.items[i];
    if (candidate.kind != kAssignedToHull) continue;
    uint16_t mask = candidate.players & kAllPlayers;
    for (int h = 2; h <= lastHull && mask != 0; ++h) {
      const Assignment* other = Find(h, candidate.function, kAssignedToHull);
      mask = other == nullptr ? 0 : static_cast<uint16_t>(mask & other->players);
    }
    if (mask == 0) continue;
    AddAssignment(kUniversalList, candidate.function, mask, 0, kUniversal);
    for (int h = 1; h <= lastHull; ++h) {
      Assignment* same = Find(h, candidate.function, kAssignedToHull);
      if (same != nullptr && same->players == mask) same->players = 0;
    }
  }
}

int AssignmentListCount() {
  return listCount;
}

const AssignmentList* AssignmentListOf(int list) {
  if (list < 0 || list >= listCount) return nullptr;
  return &lists[list];
}

bool ResolveFunction(int number, int& basic, uint16_t& levels) {
  if (IsBasicFunction(number)) {
    basic = number;
    levels = kAllLevels;
    return true;
  }
  int64_t k = static_cast<int64_t>(number) - kRestrictedFunctionBase;
  if (k < 1 || k > static_cast<int64_t>(restrictedCount)) return false;
  basic = restricted[k - 1].basic;
  levels = restricted[k - 1].levels;
  return true;
}

int RestrictedFunctionCount() {
  return static_cast<int>(restrictedCount);
}

}  // namespace hullcat
