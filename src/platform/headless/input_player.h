// Plays an input script into the keyboard buffer and the mouse state, one step per
// timer tick. A key (or a typed character) waits until the program has read the key
// before it, so that a script does not depend on how fast the program takes its
// input, and the modifiers of a key stay held until the program has read it, as a
// user's fingers would; `wait` lets ticks pass. Once every step is done and the
// last key read, the player asks the program to end, as closing the window would.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless/input_script.h"

namespace hullcat::platform {

// Writes the visible screen to a PNG file (the `shot` step).
using ShotWriter = void (*)(const std::string& path);

class InputPlayer {
 public:
  explicit InputPlayer(std::vector<ScriptStep> steps, ShotWriter shot = nullptr)
      : steps_(std::move(steps)), shot_(shot) {}

  // One timer tick.
  void Tick();
  bool Finished() const { return finished_; }

 private:
  void Play(const ScriptStep& step);

  std::vector<ScriptStep> steps_;
  ShotWriter shot_;
  size_t next_ = 0;
  int waitTicks_ = 0;
  bool finished_ = false;
  // Keyboard flags held for the last key until the program reads it.
  uint8_t heldFlags_ = 0;
};

}  // namespace hullcat::platform
