/*
 * Turns host text into code page 437 characters paired with scan codes and hands them to
 * CharacterTyped one at a time.
 */
#include "platform/input/typed_text.h"

#include "platform/host/cp437.h"
#include "platform/input/keyboard_buffer.h"

namespace hullcat::platform {

namespace {

constexpr uint8_t kFirstPrintable = 0x20;
constexpr uint8_t kDelete = 0x7F;

std::optional<HostKey> UsKeyFor(char32_t character) {
  if (character == U' ') return HostKey::kSpace;
  // Keeps the narrowing to char below within ASCII.
  if (character >= 0x80) return std::nullopt;
  if (auto typed = KeyForCharacter(static_cast<char>(character))) return typed->key;
  return std::nullopt;
}

}  // namespace

void TypeCharacter(char32_t character, std::optional<HostKey> key) {
  const std::optional<uint8_t> code = UnicodeToCp437(character);
  if (!code || *code < kFirstPrintable || *code == kDelete) return;
  if (!key) key = UsKeyFor(character);
  CharacterTyped(key ? ScanCodeOf(*key) : 0, *code);
}

void TypeText(std::string_view utf8, std::optional<HostKey> key) {
  for (char32_t character : Utf8ToCodePoints(utf8)) {
    TypeCharacter(character, key);
    // The known key typed only the first character; in "ab" the b looks up its own US key.
    key.reset();
  }
}

}  // namespace hullcat::platform
