// The words for a function's availability (for whom, at which levels) and the
// multi-line detail text of one function on the ship-function screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "hullfunc/function_queries.h"
#include "util/long_text.h"

namespace hullcat {

// Lines of a detail text are separated by this character.
constexpr char kLineBreak = 13;

// "" when the mask holds every existing level, "no level", "level 3", "level 2+"
// (from 2 to the highest existing level), or "levels 1,3,5".
std::string LevelsText(uint16_t mask);

// "" for all players, "nobody", "player 4", "all but player 4", or "players 1,2,9".
std::string PlayersText(uint16_t mask);

// Where an entry comes from, as the function lists mark it: "[U]" a universal
// function for every player, "[R]" one for some players, "[S]" single ships, "[G]"
// the hull's for every player, "[C]" the hull's for some players.
std::string FunctionOriginMarker(const FunctionEntry& entry);

// The description of the function, for whom and at which levels it is available,
// what kind of assignment it is, the damage at which it fails (and whether
// `damage` has already broken it), an empty line, then the function's help text:
// entry function + 1 of the help table (`helpTable` of `helpTableSize` bytes; none
// when nullptr). At most 1024 characters.
LongText FunctionDetailText(const FunctionEntry& entry, int damage, const uint8_t* helpTable,
                            size_t helpTableSize);

}  // namespace hullcat
