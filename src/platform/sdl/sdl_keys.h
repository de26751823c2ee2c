// SDL's keys and modifier state in the keyboard's own terms.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/input/host_keys.h"

namespace hullcat::platform {

// The key at the same place of a PC keyboard (SDL's scan codes name the places of
// a US keyboard, whatever the user's layout). Nothing for keys the PC keyboard lacks
// and for the shift and lock keys themselves.
std::optional<HostKey> HostKeyFromSdl(SDL_Scancode scancode);

// The keyboard flags byte for SDL's modifier state; bits SDL does not know
// (Scroll Lock, Insert) are kept from `flags`.
uint8_t KeyboardFlagsFromSdl(uint16_t modifiers, uint8_t flags);

}  // namespace hullcat::platform
