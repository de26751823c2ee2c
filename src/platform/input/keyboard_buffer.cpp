/*
 * Keeps the waiting keystrokes in a ring that is read from the front and filled at the end. Key
 * presses and typed characters take the same path: the installed hook is asked first, a 0 from it
 * falls back to the standard code, and the result goes to StoreKeystroke.
 */
#include "platform/input/keyboard_buffer.h"

#include <array>

#include "platform/input/keyboard_vector.h"

namespace hullcat::platform {

namespace {

struct KeyboardBuffer {
  std::array<uint16_t, kKeyboardBufferCapacity> keys{};
  size_t first = 0;
  size_t count = 0;
};

KeyboardBuffer buffer;

}  // namespace

bool KeystrokeWaiting() {
  return buffer.count > 0;
}

uint16_t PeekKeystroke() {
  return buffer.count > 0 ? buffer.keys[buffer.first] : 0;
}

uint16_t ReadKeystroke() {
  if (buffer.count == 0) return 0;
  uint16_t keystroke = buffer.keys[buffer.first];
  buffer.first = (buffer.first + 1) % kKeyboardBufferCapacity;
  buffer.count--;
  return keystroke;
}

bool StoreKeystroke(uint16_t keystroke) {
  if (buffer.count == kKeyboardBufferCapacity) return false;
  // The slot wraps past the end: with first 13 and count 4, 17 % 15 stores in slot 2.
  buffer.keys[(buffer.first + buffer.count) % kKeyboardBufferCapacity] = keystroke;
  buffer.count++;
  return true;
}

void ClearKeyboardBuffer() {
  buffer = KeyboardBuffer{};
}

void KeyPressed(HostKey key) {
  uint16_t keystroke = 0;
  if (KeyboardVector hook = GetKeyboardVector())
    keystroke = hook(ScanCodeOf(key), IsExtendedKey(key));
  if (keystroke == 0) keystroke = BiosKeystroke(key, KeyboardFlags());
  if (keystroke != 0) StoreKeystroke(keystroke);
}

void CharacterTyped(uint8_t scanCode, uint8_t character) {
  uint16_t keystroke = 0;
  KeyboardVector hook = GetKeyboardVector();
  if (hook != nullptr && scanCode != 0) keystroke = hook(scanCode, false);
  // Scan code 1Eh with character 61h makes 1E61h.
  if (keystroke == 0) keystroke = static_cast<uint16_t>(scanCode << 8 | character);
  StoreKeystroke(keystroke);
}

}  // namespace hullcat::platform
