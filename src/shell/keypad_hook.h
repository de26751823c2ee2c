// The keyboard hook the program installs while it runs: with Num Lock off, Shift
// with a key of the numeric keypad gives the plain cursor key (not the digit), and
// Alt with a keypad cursor key gives the Alt-cursor codes the screens use (Alt+Up
// 9800h, Alt+Down A000h, Alt+Left 9B00h, Alt+Right 9D00h) instead of starting a
// character code. Keypad + and - and the separate cursor block are never changed;
// every other key goes on to the hook that was there before.
#pragma once

#include <cstdint>

namespace hullcat {

uint16_t KeypadHook(uint8_t scanCode, bool extended);

// Start-up: makes KeypadHook the keyboard vector (the exit handler puts the saved
// one back).
void InstallKeypadHook();

}  // namespace hullcat
