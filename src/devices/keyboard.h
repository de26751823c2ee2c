// The keyboard and the BIOS clock as the program reads them: key codes from the
// BIOS keyboard buffer, the keyboard flags and the tick counter.
//
// Key codes: 0 = no key; a key with a character gives the character (1..255); a key
// without one (function keys, cursor keys, Alt combinations) gives its scan code
// times 256, the keys of the separate cursor block the same codes as their keypad
// twins; Alt+Space gives 0200h. ReadKeyMapped also tells the letter keys H, M and I
// held with Ctrl (EE00h, EF00h, F000h) from Backspace, Enter and Tab.
//
// Once the program has been asked to end from outside (its window closed, the end
// of the input script, a termination signal), every key read gives ESC (27), so that
// each screen and question closes the way ESC closes it.
//
// ReadKey does not keep the machine busy: when no key is waiting it first lets the
// host present the screen and take its events, then waits until the next host event
// or the next timer tick before it reports that there is none.
#pragma once

#include <cstdint>

namespace hullcat {

uint16_t ReadKey();
uint16_t ReadKeyMapped();

// The BIOS keyboard flags: bit 0 right Shift, bit 1 left Shift, bit 2 Ctrl, bit 3
// Alt (and the lock keys above them).
uint8_t ShiftState();
constexpr uint8_t kShiftRight = 0x01;
constexpr uint8_t kShiftLeft = 0x02;
constexpr uint8_t kShiftCtrl = 0x04;
constexpr uint8_t kShiftAlt = 0x08;

// The BIOS tick counter, about 18.2 ticks a second.
uint32_t BiosTicks();

}  // namespace hullcat
