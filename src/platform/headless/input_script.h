// The input script of a headless run (HULLCAT_INPUT): one step per line.
//
//   Enter  Esc  Backspace  Tab  Space           named keys (names without regard to case)
//   Up  Down  Left  Right  Home  End  PgUp  PgDn  Ins  Del     the cursor block
//   F1 ... F12
//   KP0 ... KP9  KP.  KP+  KP-  KP*  KP/  KPEnter                the numeric keypad
//   a  Z  7  *  /                               one character, typed as on a US keyboard
//                                               (Z and * with Shift)
//   Alt-I  Ctrl-H  Shift-Tab  Ctrl-Alt-Del      Shift-, Ctrl- and Alt- hold those keys;
//                                               after them a letter names its key
//   wait 18                                     let that many timer ticks pass
//   move 10 -5                                  mouse motion in pixels
//   press left   release left                   mouse buttons: left, right, middle
//   wheel 1                                     wheel notches, positive towards the user
//
// Blank lines and lines starting with # are skipped; leading and trailing blanks
// are ignored.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/host_keys.h"

namespace hullcat::platform {

struct ScriptStep {
  enum class Kind : uint8_t { kKey, kWait, kMove, kPress, kRelease, kWheel };
  Kind kind = Kind::kKey;
  HostKey key = HostKey::kEnter;
  uint8_t heldFlags = 0;  // keyboard flag bits held for a key
  int first = 0;          // wait: ticks; move: dx; press, release: button bit; wheel: notches
  int second = 0;         // move: dy
  bool operator==(const ScriptStep&) const = default;
};

struct ScriptError {
  int line = 0;
  std::string message;
};

struct ParsedScript {
  std::vector<ScriptStep> steps;
  std::optional<ScriptError> error;  // the first bad line; the steps are then incomplete
};

ParsedScript ParseInputScript(std::string_view text);

// Reads and parses a script file; an unreadable or oversized file is an error of line 0.
ParsedScript ReadInputScript(const std::string& path);

}  // namespace hullcat::platform
