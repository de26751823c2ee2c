#include "shell/hull_marks.h"

#include <gtest/gtest.h>

#include <vector>

namespace hullcat {
namespace {

using V = std::vector<int>;

TEST(HullMarks, MarkingUnmarkingAndTheFifthRefused) {
  HullMarks marks;
  struct Step {
    int hull;
    MarkChange change;
    V marked;
  };
  const Step steps[] = {
      {7, MarkChange::kMarked, {7}},
      {3, MarkChange::kMarked, {7, 3}},
      {9, MarkChange::kMarked, {7, 3, 9}},
      {7, MarkChange::kUnmarked, {3, 9}},  // the later ones move up
      {7, MarkChange::kMarked, {3, 9, 7}},
      {1, MarkChange::kMarked, {3, 9, 7, 1}},
      {2, MarkChange::kRefused, {3, 9, 7, 1}},  // a fifth
      {1, MarkChange::kUnmarked, {3, 9, 7}},    // the last one
      {0, MarkChange::kNoHull, {3, 9, 7}},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(marks.Toggle(s.hull), s.change) << "hull " << s.hull;
    EXPECT_EQ(marks.Marked(), s.marked) << "hull " << s.hull;
  }
  EXPECT_EQ(marks.NumberOf(9), 2);
  EXPECT_EQ(marks.NumberOf(1), 0);
  marks.Clear();
  EXPECT_EQ(marks.Marked(), V{});
  EXPECT_EQ(marks.Toggle(2), MarkChange::kMarked);
}

TEST(HullMarks, WhatTheComparisonShows) {
  struct Case {
    V marked;
    int current;
    V compared;
  };
  const Case cases[] = {
      {{}, 5, {}},          // nothing marked: nothing compared
      {{4}, 5, {4, 5}},     // one marked: with the current hull
      {{5}, 5, {5}},        // which is the marked one
      {{4}, 0, {4}},        // an empty list has no current hull
      {{4, 2}, 5, {4, 2}},  // two or more: the marked ones
      {{4, 2, 8, 1}, 5, {4, 2, 8, 1}},
  };
  for (const Case& c : cases) {
    HullMarks marks;
    for (int hull : c.marked)
      marks.Toggle(hull);
    EXPECT_EQ(HullsToCompare(marks, c.current), c.compared)
        << c.marked.size() << " marked, current " << c.current;
  }
}

}  // namespace
}  // namespace hullcat
