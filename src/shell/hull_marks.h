// The hulls the player marked for the comparison: up to four, in the order they
// were marked. They are the player's, not a list's: they stay through sorting, race
// switches and the main screen, until Delete clears them (or the program ends).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace hullcat {

constexpr int kMaxMarkedHulls = 4;

enum class MarkChange : uint8_t {
  kMarked,
  kUnmarked,
  kRefused,  // four are marked already; nothing changed
  kNoHull,   // no hull to mark (an empty list)
};

struct HullMarks {
  std::array<int16_t, kMaxMarkedHulls> hulls{};  // the first `count` are marked
  int count = 0;

  // Marks an unmarked hull at the end, or unmarks a marked one (the later ones move
  // up a place).
  MarkChange Toggle(int hull);
  void Clear() { *this = {}; }
  // The place of the hull among the marks, 1 up, or 0 when it is not marked.
  int NumberOf(int hull) const;
  std::vector<int> Marked() const;
};

// The hulls the comparison shows: the marked ones; one marked, it and the current
// hull (only it when that is the current one or there is none); none marked, none.
std::vector<int> HullsToCompare(const HullMarks& marks, int currentHull);

}  // namespace hullcat
