// Keyboard, mouse, wheel and shift keys played from a script into the emulated
// machine, on the virtual clock, for the event handling. Each time the program finds
// no input and idles, the next step takes place: a key goes into the BIOS keyboard
// buffer; the host pointer moves and its buttons change; the wheel turns; a wait
// lets the clock move on one tick per idle. Shift states take effect together with
// the step after them. With the script done every idle moves the clock one tick;
// after a long idle the program is asked to end (every key read then gives ESC),
// and a loop that still waits fails the test.
//
// The mouse object is the caller's to make; it is taken away at the end.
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

  // A key code as the program reads it: a character 1..255, or a scan code times 256.
  ScriptedDevices& Key(int16_t code);
  // The host pointer at (x, y) with this button set held (bit 0 left, 1 right, 2
  // middle).
  ScriptedDevices& Mouse(int x, int y, int buttons);
  // Notches: negative away from the user.
  ScriptedDevices& Wheel(int notches);
  ScriptedDevices& Shift(uint8_t state);
  ScriptedDevices& Wait(int ticks);

  bool ScriptDone() const { return steps_.empty(); }
  bool RanDry() const { return ranDry_; }

 private:
  enum class Kind { kKey, kMouse, kWheel, kShift, kWait };
  struct Step {
    Kind kind;
    int a, b, c;
  };

  static void Idle();
  void PlayNext();

  std::deque<Step> steps_;
  uint8_t buttons_ = 0;
  int idleAfterScript_ = 0;
  bool ranDry_ = false;
};

}  // namespace hullcat::test
