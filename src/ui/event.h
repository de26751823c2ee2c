// The event record every input and every notification between screen objects
// travels in, with its kinds, key codes, command numbers and event-loop flags.
//
// A point travels as (y, x): a mouse event carries the pointer's y in `code` and its
// x in `arg`. Key codes are the character (1..255) of a key that types one, else the
// BIOS scan code times 256; the framework adds a few codes of its own (the wheel,
// Alt-Space, and Ctrl-H/M/I kept apart from Backspace, Enter and Tab).
#pragma once

#include <cstdint>

namespace hullcat {

struct Event {
  int16_t kind = 0;
  int16_t code = 0;   // key code, pointer y, or command number
  int16_t arg = 0;    // pointer x, or the command's argument (mostly a view id)
  int16_t extra = 0;  // button set, or the command's second argument
  // Where a query writes its answer, (y, x); only the anchor query sets it.
  int16_t* reply = nullptr;
};

// Event kinds.
constexpr int16_t evNothing = 0;
constexpr int16_t evKey = 1;
constexpr int16_t evMouse = 2;
constexpr int16_t evCommand = 3;
constexpr int16_t evTick = 5;

// Button set of a mouse event (`extra`).
constexpr int16_t mbLeft = 0x01;
constexpr int16_t mbRight = 0x02;
constexpr int16_t mbMiddle = 0x04;
constexpr int16_t mbButtons = mbLeft | mbRight | mbMiddle;
constexpr int16_t mbDoubleClick = 0x40;

// Flags of GetEvent: also hand back unhandled keys, and tick events.
constexpr uint16_t gfKeys = 4;
constexpr uint16_t gfTicks = 8;

constexpr int16_t KeyCode(uint16_t code) {
  return static_cast<int16_t>(code);
}

// Keys that type a character.
constexpr int16_t kbCtrlA = 1;
constexpr int16_t kbCtrlG = 7;
constexpr int16_t kbBackspace = 8;
constexpr int16_t kbTab = 9;
constexpr int16_t kbCtrlEnter = 10;
constexpr int16_t kbEnter = 13;
constexpr int16_t kbEsc = 27;
constexpr int16_t kbSpace = 32;
constexpr int16_t kbCtrlBackspace = 127;
// Keys without a character: scan code times 256. The separate cursor block gives
// the codes of its keypad twins.
constexpr int16_t kbAltSpace = KeyCode(0x0200);
constexpr int16_t kbAltI = KeyCode(0x1700);
constexpr int16_t kbAltH = KeyCode(0x2300);
constexpr int16_t kbF1 = KeyCode(0x3B00);
constexpr int16_t kbF2 = KeyCode(0x3C00);
constexpr int16_t kbF3 = KeyCode(0x3D00);
constexpr int16_t kbHome = KeyCode(0x4700);
constexpr int16_t kbUp = KeyCode(0x4800);
constexpr int16_t kbPgUp = KeyCode(0x4900);
constexpr int16_t kbLeft = KeyCode(0x4B00);
constexpr int16_t kbRight = KeyCode(0x4D00);
constexpr int16_t kbEnd = KeyCode(0x4F00);
constexpr int16_t kbDown = KeyCode(0x5000);
constexpr int16_t kbPgDn = KeyCode(0x5100);
constexpr int16_t kbIns = KeyCode(0x5200);
constexpr int16_t kbDel = KeyCode(0x5300);
constexpr int16_t kbCtrlLeft = KeyCode(0x7300);
constexpr int16_t kbCtrlRight = KeyCode(0x7400);
constexpr int16_t kbCtrlEnd = KeyCode(0x7500);
constexpr int16_t kbCtrlPgDn = KeyCode(0x7600);
constexpr int16_t kbCtrlHome = KeyCode(0x7700);
constexpr int16_t kbAlt1 = KeyCode(0x7800);
constexpr int16_t kbAlt9 = KeyCode(0x8000);
constexpr int16_t kbAlt0 = KeyCode(0x8100);
constexpr int16_t kbCtrlPgUp = KeyCode(0x8400);
constexpr int16_t kbCtrlUp = KeyCode(0x8D00);
constexpr int16_t kbCtrlDown = KeyCode(0x9100);
constexpr int16_t kbCtrlTab = KeyCode(0x9400);
constexpr int16_t kbAltUp = KeyCode(0x9800);
constexpr int16_t kbAltDown = KeyCode(0xA000);
// Codes of the framework and of the mapped keyboard reader.
constexpr int16_t kbWheelDown = KeyCode(0xEC00);  // turned towards the user
constexpr int16_t kbWheelUp = KeyCode(0xED00);    // turned away from the user
constexpr int16_t kbCtrlH = KeyCode(0xEE00);
constexpr int16_t kbCtrlM = KeyCode(0xEF00);
constexpr int16_t kbCtrlI = KeyCode(0xF000);

// Commands of the framework; non-negative command numbers are view ids.
constexpr int16_t cmOutsideClick = -1;  // arg: the id of the window clicked outside of
constexpr int16_t cmHelp = -2;
constexpr int16_t cmOk = -3;
constexpr int16_t cmCancel = -4;
constexpr int16_t cmAnchorQuery = -100;    // sent, never queued; reply gets (y, x)
constexpr int16_t cmPopupClosed = -101;    // arg: the view the popup was anchored at
constexpr int16_t cmListScrolled = -1000;  // arg: list id, extra: item in the first row
constexpr int16_t cmListMoved = -1001;     // arg: list id, extra: item under the cursor
constexpr int16_t cmListChosen = -1003;    // arg: list id

// 0..9 for the keys '0'..'9', 1..9 for Alt-1..Alt-9, 0 for Alt-0, else -1.
int16_t DigitValue(int16_t key);

}  // namespace hullcat
