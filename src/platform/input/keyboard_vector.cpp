/*
 * Holds the keyboard flags byte and the installed hook for the whole program; a null hook, as at
 * the start, means none is installed.
 */
#include "platform/input/keyboard_vector.h"

namespace hullcat::platform {

namespace {

uint8_t keyboardFlags = 0;
KeyboardVector keyboardVector = nullptr;

}  // namespace

uint8_t KeyboardFlags() {
  return keyboardFlags;
}
void SetKeyboardFlags(uint8_t flags) {
  keyboardFlags = flags;
}

KeyboardVector GetKeyboardVector() {
  return keyboardVector;
}
void SetKeyboardVector(KeyboardVector vector) {
  keyboardVector = vector;
}

}  // namespace hullcat::platform
