// The BIOS keyboard buffer: the keystrokes typed and not yet read, each with the
// character in the low byte and the scan code in the high byte.
//
// The back ends report key presses with KeyPressed after bringing the keyboard flags
// up to date; the press goes first to the installed keyboard vector, as the keyboard
// interrupt would, and then, unless the hook took it, through the BIOS translation.
// Like the BIOS buffer it holds 15 keystrokes; further keys are dropped until the
// program reads.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/input/host_keys.h"

namespace hullcat::platform {

constexpr size_t kKeyboardBufferCapacity = 15;

// Whether a keystroke is waiting (keyboard service 11h), and which.
bool KeystrokeWaiting();
uint16_t PeekKeystroke();
// Takes the next keystroke (keyboard service 10h); 0 when none is waiting, as the
// program always asks first.
uint16_t ReadKeystroke();
// Puts a keystroke at the end (keyboard service 05h); false when the buffer is full.
bool StoreKeystroke(uint16_t keystroke);
void ClearKeyboardBuffer();

// A key press from a back end, with KeyboardFlags() already holding the state of the
// shift and lock keys at the time of the press.
void KeyPressed(HostKey key);

// A character the host typed in the user's own layout (code page 437), with the scan
// code of the key that typed it (0 when it is not known). Like a key press it goes
// to the keyboard vector first (unless the scan code is 0), then into the buffer as
// that character with that scan code.
void CharacterTyped(uint8_t scanCode, uint8_t character);

}  // namespace hullcat::platform
