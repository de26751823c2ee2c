#include "lib/event_storm.h"

#include <random>
#include <string_view>

namespace hullcat::tools {

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// The main screen's "ESC - Exit" button: no button goes down or up over it.
constexpr int kExitLeft = 175, kExitTop = 440, kExitRight = 294, kExitBottom = 464;

// Draws from the raw output of the engine, the same on every standard library.
class Draw {
 public:
  explicit Draw(uint32_t seed) : engine_(seed) {}
  int Below(int n) { return static_cast<int>(engine_() % static_cast<uint32_t>(n)); }
  int Between(int low, int high) { return low + Below(high - low + 1); }
  template <typename T, size_t N>
  const T& Pick(const T (&items)[N]) {
    return items[Below(static_cast<int>(N))];
  }

 private:
  std::mt19937 engine_;
};

// Keys the screens act on: moving in lists, opening and closing screens, the sort
// buttons, the information box, the function screen, the viewer's keys and its
// search, the answers of a question box, counts for the prefix argument.
constexpr std::string_view kScreenKeys[] = {
    "Enter",   "Space",     "Up",       "Down",      "Left",      "Right",     "PgUp",
    "PgDn",    "Home",      "End",      "Tab",       "Shift-Tab", "F1",        "Alt-I",
    "Ctrl-Up", "Ctrl-Down", "Alt-Up",   "Alt-Down",  "n",         "i",         "t",
    "l",       "h",         "q",        "y",         "N",         "L",         "H",
    "Q",       "Y",         "f",        "/",         "3",         "7",         "0",
    "KP8",     "KP2",       "KP9",      "KP3",       "KPEnter",   "Backspace", "Del",
    "Ctrl-J",  "Ctrl-Home", "Ctrl-End", "Ctrl-PgUp", "Ctrl-PgDn", "F3",
};

constexpr std::string_view kNamedKeys[] = {
    "Enter", "Backspace", "Tab", "Space", "Up",  "Down", "Left", "Right", "Home",    "End", "PgUp",
    "PgDn",  "Ins",       "Del", "F1",    "F2",  "F3",   "F4",   "F5",    "F6",      "F7",  "F8",
    "F9",    "F10",       "F11", "F12",   "KP0", "KP1",  "KP2",  "KP3",   "KP4",     "KP5", "KP6",
    "KP7",   "KP8",       "KP9", "KP.",   "KP+", "KP-",  "KP*",  "KP/",   "KPEnter",
};

constexpr std::string_view kButtons[] = {"left", "right", "middle"};

// Places the screens have something at: buttons, list rows, the picture, the race
// names of the detail panel, the function screen's list and its OK, the viewer's
// buttons.
constexpr int kSpots[][2] = {
    {90, 452},  {580, 452}, {480, 157}, {480, 187}, {480, 217}, {480, 247}, {150, 58},  {150, 120},
    {150, 230}, {80, 300},  {150, 200}, {150, 360}, {350, 408}, {460, 424}, {580, 440}, {607, 272},
    {300, 100}, {300, 190}, {493, 432}, {500, 150}, {607, 454}, {320, 240}, {72, 452},  {200, 300},
};

bool OnExitButton(int x, int y) {
  return x >= kExitLeft && x <= kExitRight && y >= kExitTop && y <= kExitBottom;
}

int Clamp(int v, int high) {
  return v < 0 ? 0 : (v > high ? high : v);
}

// A point of the screen anywhere but on the exit button, often a place of interest.
void Point(Draw& draw, int& x, int& y) {
  do {
    if (draw.Below(2) == 0) {
      const auto& spot = draw.Pick(kSpots);
      x = Clamp(spot[0] + draw.Between(-6, 6), kScreenWidth - 1);
      y = Clamp(spot[1] + draw.Between(-6, 6), kScreenHeight - 1);
    } else {
      x = draw.Below(kScreenWidth);
      y = draw.Below(kScreenHeight);
    }
  } while (OnExitButton(x, y));
}

std::string PointText(int x, int y) {
  return std::to_string(x) + " " + std::to_string(y);
}

// A printable character that stands alone on a line ("#" would start a comment).
char RandomCharacter(Draw& draw) {
  char c;
  do {
    c = static_cast<char>(draw.Between(33, 126));
  } while (c == '#');
  return c;
}

std::string RandomKey(Draw& draw) {
  switch (draw.Below(4)) {
    case 0:
      return std::string(draw.Pick(kNamedKeys));
    case 1:
      return std::string(1, RandomCharacter(draw));
    default: {
      // Modifiers with a letter or a named key; never Ctrl with anything but those,
      // so that Ctrl-[ (the ESC character) cannot come up.
      static constexpr std::string_view kModifiers[] = {"Alt-", "Ctrl-", "Shift-", "Ctrl-Alt-",
                                                        "Shift-Ctrl-"};
      std::string key(draw.Pick(kModifiers));
      if (draw.Below(2) == 0) {
        key += static_cast<char>('a' + draw.Below(26));
      } else {
        key += draw.Pick(kNamedKeys);
      }
      return key;
    }
  }
}

std::string TypedText(Draw& draw) {
  static constexpr std::string_view kWords[] = {"fa", "cruiser", "W", "zz", "5*3", "Grüße", "a b"};
  std::string text(draw.Pick(kWords));
  if (draw.Below(3) == 0) text += RandomCharacter(draw);
  return "type " + text;
}

std::string Drag(Draw& draw) {
  const std::string_view button = draw.Pick(kButtons);
  int x = 0, y = 0;
  Point(draw, x, y);
  std::string steps = "moveto " + PointText(x, y) + "\npress " + std::string(button) + "\n";
  const int moves = draw.Between(1, 4);
  for (int i = 0; i < moves; ++i) {
    Point(draw, x, y);
    steps += "moveto " + PointText(x, y) + "\n";
    if (draw.Below(3) == 0) steps += "wait " + std::to_string(draw.Between(1, 4)) + "\n";
  }
  return steps + "release " + std::string(button);
}

std::string Event(Draw& draw) {
  const int kind = draw.Below(100);
  if (kind < 32) return std::string(draw.Pick(kScreenKeys));
  if (kind < 44) return RandomKey(draw);
  if (kind < 48) return TypedText(draw);
  if (kind < 70) {
    int x = 0, y = 0;
    Point(draw, x, y);
    std::string click = "click " + PointText(x, y);
    if (draw.Below(4) == 0) {
      click += ' ';
      click += draw.Pick(kButtons);
    }
    // A second click soon after makes a double click.
    if (draw.Below(6) == 0) click += "\nclick " + PointText(x, y);
    return click;
  }
  if (kind < 77) return Drag(draw);
  if (kind < 84)
    return "wheel " + std::to_string(draw.Below(2) == 0 ? -draw.Between(1, 5) : draw.Between(1, 5));
  if (kind < 92) {
    // One draw a statement: the operands of "+" are evaluated in no fixed order.
    const int dx = draw.Between(-200, 200);
    const int dy = draw.Between(-200, 200);
    return "move " + std::to_string(dx) + " " + std::to_string(dy);
  }
  return "wait " + std::to_string(draw.Between(1, 12));
}

}  // namespace

std::string EventStormScript(uint32_t seed, int events) {
  Draw draw(seed);
  std::string script = "# event storm, seed " + std::to_string(seed) + "\n";
  for (int i = 0; i < events; ++i) {
    script += Event(draw);
    script += '\n';
  }
  return script;
}

}  // namespace hullcat::tools
