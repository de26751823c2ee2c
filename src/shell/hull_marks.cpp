/*
 * Keeps the marked hulls and works out which ones a comparison shows. The marks stay packed at the
 * front of the array without duplicates, because Toggle looks a hull up before it adds one.
 */
#include "shell/hull_marks.h"

#include <cstddef>

namespace hullcat {

MarkChange HullMarks::Toggle(int hull) {
  if (hull <= 0) return MarkChange::kNoHull;
  const int number = NumberOf(hull);
  if (number != 0) {
    // The place counts from 1, so it is also the index of the next mark: unmarking 7 in 5, 7, 9
    // leaves 5, 9.
    for (int i = number; i < count; ++i)
      hulls[static_cast<size_t>(i - 1)] = hulls[static_cast<size_t>(i)];
    hulls[static_cast<size_t>(--count)] = 0;
    return MarkChange::kUnmarked;
  }
  if (count >= kMaxMarkedHulls) return MarkChange::kRefused;
  hulls[static_cast<size_t>(count++)] = static_cast<int16_t>(hull);
  return MarkChange::kMarked;
}

int HullMarks::NumberOf(int hull) const {
  for (int i = 0; i < count; ++i) {
    if (hulls[static_cast<size_t>(i)] == hull) return i + 1;
  }
  return 0;
}

std::vector<int> HullMarks::Marked() const {
  return std::vector<int>(hulls.begin(), hulls.begin() + count);
}

std::vector<int> HullsToCompare(const HullMarks& marks, int currentHull) {
  std::vector<int> hulls = marks.Marked();
  if (hulls.size() == 1 && currentHull > 0 && currentHull != hulls.front())
    hulls.push_back(currentHull);
  return hulls;
}

}  // namespace hullcat
