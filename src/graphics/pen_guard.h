// Keeps the pen of the code around a nested drawing: the guard saves the whole pen
// when it is made and puts it back when its scope ends, however the scope is left.
//
//   {
//     const PenGuard keep;
//     pen.currentFont = kDefaultFont;
//     DrawSomethingElse();
//   }  // the pen is as it was before the block
#pragma once

#include "graphics/draw_state.h"

namespace hullcat {

class PenGuard {
 public:
  PenGuard() : saved_(pen) {}
  ~PenGuard() { pen = saved_; }
  PenGuard(const PenGuard&) = delete;
  PenGuard& operator=(const PenGuard&) = delete;

 private:
  const Pen saved_;
};

}  // namespace hullcat
