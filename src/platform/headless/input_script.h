// The input script of a headless run (HULLCAT_INPUT): one step a line, one step
// each timer tick. A key (and each character of `type`) waits until the program
// has read the key before it; its modifiers stay held until it is read.
//
//   Enter  Esc  Backspace  Tab  Space           named keys (names without regard to case)
//   Up  Down  Left  Right  Home  End  PgUp  PgDn  Ins  Del     the cursor block
//   F1 ... F12
//   KP0 ... KP9  KP.  KP+  KP-  KP*  KP/  KPEnter                the numeric keypad
//   a  Z  7  *  /                               one character, typed as on a US keyboard
//                                               (Z and * with Shift)
//   Alt-I  Ctrl-H  Shift-Tab  Ctrl-Alt-Del      Shift-, Ctrl- and Alt- hold those keys;
//                                               after them a letter names its key
//   type Grüße, 5*3                             the text after "type " (UTF-8), one
//                                               character a tick, as the host's text
//                                               input types it (code page 437)
//   wait 18                                     let that many timer ticks pass
//   move 10 -5                                  mouse motion in pixels
//   moveto 320 240                              the mouse to a point of the screen
//   click 100 200   click 5 5 right             move there, press and release a
//                                               button (left unless named)
//   press left   release left                   mouse buttons: left, right, middle
//   wheel 1                                     wheel notches, positive towards the user
//   shot after-click.png                        the visible screen as a PNG file
//   quit                                        ask the program to end, as closing
//                                               its window does
//
// The mouse stays on the screen: motion past an edge stops there. Blank lines and
// lines starting with # are skipped; leading and trailing blanks are ignored. When
// the last step is done (and the last key read) the program is asked to end.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/host_keys.h"

namespace hullcat::platform {

struct ScriptStep {
  enum class Kind : uint8_t {
    kKey,
    kCharacter,
    kWait,
    kMove,
    kMoveTo,
    kClick,
    kPress,
    kRelease,
    kWheel,
    kShot,
    kQuit,
  };
  Kind kind = Kind::kKey;
  HostKey key = HostKey::kEnter;
  uint8_t heldFlags = 0;  // keyboard flag bits held for a key
  // wait: ticks; move: dx; moveto, click: x; press, release: button bit;
  // wheel: notches; character: the Unicode code point
  int first = 0;
  int second = 0;    // move: dy; moveto, click: y
  int button = 0;    // click: button bit
  std::string path;  // shot: the file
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
