// Plays an input script into the keyboard buffer and the mouse state, one step per
// timer tick. A key waits until the program has read the key before it, so that a
// script does not depend on how fast the program takes its input; `wait` lets
// ticks pass. Once every step is done and the last key read, the player asks the
// program to end, as closing the window would.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/headless/input_script.h"

namespace hullcat::platform {

class InputPlayer {
 public:
  explicit InputPlayer(std::vector<ScriptStep> steps) : steps_(std::move(steps)) {}

  // One timer tick.
  void Tick();
  bool Finished() const { return finished_; }

 private:
  std::vector<ScriptStep> steps_;
  size_t next_ = 0;
  int waitTicks_ = 0;
  bool finished_ = false;
};

}  // namespace hullcat::platform
