// Text the host types into the keyboard buffer: the characters of the host's text
// input (in the user's own keyboard layout) and of the `type` step of an input
// script, both through this one path. Each character goes in as its code page 437
// form with the scan code of the key that typed it; where that key is not known, the
// scan code of the US key that types the character (0 for characters no US key
// types). Characters with no code page 437 form, and those whose code would be a
// control key's (below 32, and 127), are dropped.
#pragma once

#include <optional>
#include <string_view>

#include "platform/input/host_keys.h"

namespace hullcat::platform {

// `key` is the key pressed for the character, when known.
void TypeCharacter(char32_t character, std::optional<HostKey> key);
// Types each character of a UTF-8 text; `key` is the key pressed for the first one.
void TypeText(std::string_view utf8, std::optional<HostKey> key);

}  // namespace hullcat::platform
