// Keyboard, mouse, wheel, shift keys and clock for the event handling, played from
// a script. Each poll of the keyboard takes the next step: a key is returned; a
// mouse state, a wheel turn or a shift state takes effect (and the poll finds no
// key); a wait lets the clock move one tick per poll. With the script done, every
// poll moves the clock one tick, and after a long idle the keyboard gives ESC, so
// that a loop waiting for something the script never sends still ends.
#pragma once

#include <cstdint>
#include <deque>

namespace hullcat::test {

class ScriptedDevices {
 public:
  ScriptedDevices();
  ~ScriptedDevices();
  ScriptedDevices(const ScriptedDevices&) = delete;
  ScriptedDevices& operator=(const ScriptedDevices&) = delete;

  ScriptedDevices& Key(int16_t code);
  // The mouse reports this position and button set from the next poll on.
  ScriptedDevices& Mouse(int x, int y, int buttons);
  ScriptedDevices& Wheel(int notches);
  ScriptedDevices& Shift(uint8_t state);
  ScriptedDevices& Wait(int ticks);

  bool ScriptDone() const { return steps_.empty(); }
  // The script ran out and the keyboard had to give ESC.
  bool RanDry() const { return ranDry_; }
  uint32_t ticks() const { return ticks_; }
  int shows() const { return shows_; }
  int hides() const { return hides_; }

 private:
  enum class Kind { kKey, kMouse, kWheel, kShift, kWait };
  struct Step {
    Kind kind;
    int a, b, c;
  };

  static uint16_t ReadKey();
  static void MouseState(int16_t& x, int16_t& y, uint16_t& buttons);
  static uint8_t ShiftState();
  static uint32_t Ticks();
  static void ShowCursor();
  static void HideCursor();

  std::deque<Step> steps_;
  int16_t x_ = 0, y_ = 0;
  uint16_t buttons_ = 0;
  int16_t wheel_ = 0;
  uint8_t shift_ = 0;
  uint32_t ticks_ = 0;
  int idlePolls_ = 0;
  bool ranDry_ = false;
  int shows_ = 0, hides_ = 0;
};

}  // namespace hullcat::test
