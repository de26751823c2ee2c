// The three stores of host option values:
// - the host table: options every host has, with built-in defaults, always present;
// - the PHost store (1670 bytes): options only PHost has, present only after a PHost
//   configuration was read;
// - the combat store: eleven per-player records of 72 bytes, present with the PHost
//   store.
// Values are 16-bit words (32-bit values as two words, low word first), read at the
// option's slot.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hullcat {

constexpr size_t kHostTableSize = 340;
constexpr size_t kPHostConfigSize = 1670;
constexpr size_t kCombatRecordSize = 72;
constexpr size_t kCombatConfigSize = 11 * kCombatRecordSize;

// Fixed places of the text options in the PHost store (a length byte, then the text).
constexpr size_t kBuildQueueOffset = 224;
constexpr size_t kBuildQueueLength = 5;
constexpr size_t kGameNameOffset = 230;
constexpr size_t kGameNameLength = 21;
constexpr size_t kLevelNamesOffset = 660;
constexpr size_t kLevelNamesLength = 255;

// The stores themselves sit in `config` (config_state.h).
using HostTable = std::array<uint8_t, kHostTableSize>;

// The host table with its built-in defaults.
HostTable DefaultHostTable();
// Puts the built-in defaults into the host table.
void ResetHostTable();

bool PHostConfigPresent();

// Makes the PHost and combat stores present (all zero) or absent.
void AllocatePHostStores();
void ReleasePHostStores();

// The number of bytes a value of this kind takes at its slot: 2 for a word, 4 for a
// 32-bit value, 22 for 11 words, 110 for a cost list; 0 for the text kinds (their
// fields are fixed) and for options that keep no value.
size_t OptionValueSize(uint8_t kind);

// Where an option's value lies: its bytes in its store (player 1's record of the
// combat store). Nothing when the name is unknown, the option keeps no value or is a
// text, or its store is absent.
struct OptionBytes {
  uint8_t* data;
  size_t size;
};
std::optional<OptionBytes> OptionStorage(std::string_view name);

// The value of an option by its (lower-case) name: its word (two words for 32-bit
// options), word `player` (1..11) of a per-player option, the money component of a
// cost list's player record, or word `player` of a combat record. Nothing when the
// name is unknown, its store is absent, or it keeps no value.
std::optional<int32_t> OptionValue(std::string_view name, int player = 1);
// The text of a text option; nothing when unknown or the PHost store is absent.
std::optional<std::string> OptionText(std::string_view name);

// True without a PHost configuration; otherwise whether the build queue starts with
// "PBP" (in either case).
bool UsesPbpBuildQueue();
// False without a PHost configuration; otherwise whether fuel is used per turn or
// per fight.
bool HasFuelUsagePerTurnOrFight();

}  // namespace hullcat
