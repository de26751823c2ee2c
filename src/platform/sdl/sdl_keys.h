// SDL's keys and modifier state in the keyboard's own terms.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/input/host_keys.h"

namespace hullcat::platform {

// Letters follow the user's layout (so that hot keys are where their letters are
// printed); all other keys go by their place on the keyboard. Nothing for keys the
// PC keyboard lacks and for the shift and lock keys themselves.
std::optional<HostKey> HostKeyFromSdl(const SDL_Keysym& keysym);

// The keyboard flags byte for SDL's modifier state; bits SDL does not know
// (Scroll Lock, Insert) are kept from `flags`.
uint8_t KeyboardFlagsFromSdl(uint16_t modifiers, uint8_t flags);

}  // namespace hullcat::platform
