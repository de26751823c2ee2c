// The assignment store: for every hull the special functions it has, for which
// players and with which kind of assignment, plus list 0 of the functions that every
// hull has (the universal functions), and the table of restricted functions (a basic
// function limited to some experience levels).
//
// Function numbers: 0 to 40 are basic functions available at every level; 101 and up
// are entry (number - 100) of the restricted-function table. Lists and the table live
// in the program's heap and grow by doubling (lists from 8 entries, the table from
// 16); running out of memory while growing ends the program with "Out of memory".
// The store is built once at start-up and only read afterwards.
#pragma once

#include <cstdint>

namespace hullcat {

// Player masks: bit p for player p (1 to 11). Level masks: bit n for level n (0 to 10).
constexpr uint16_t kAllPlayers = 0x0FFE;
constexpr uint16_t kAllLevels = 0x07FF;
constexpr int kMaxExperienceLevel = 10;
constexpr int kFirstPlayer = 1;
constexpr int kLastPlayer = 11;

// Restricted function k (1, 2, ...) has the number kRestrictedFunctionBase + k.
constexpr int kRestrictedFunctionBase = 100;
// Function numbers are 16-bit, so the table ends where its numbers would not fit.
constexpr int kMaxRestrictedFunctions = 0xFFFF - kRestrictedFunctionBase;

constexpr int kUniversalList = 0;

enum AssignmentKind : uint8_t {
  kAssignedToHull = 0,  // every ship of the hull
  kAssignedToShip = 1,  // single ships of the hull ('AssignTo = Ship')
  kUniversal = 3,       // list 0: a function every hull has for the same players
};

// At most one assignment per (list, function, kind). An assignment whose players
// became 0 stays in its list and never matches.
struct Assignment {
  uint16_t function;
  uint16_t players;
  uint8_t kind;
};

struct AssignmentList {
  Assignment* items;
  uint32_t count;
  uint32_t capacity;
};

// Creates ships.hullCount + 1 empty lists and an empty restricted-function table (giving
// back an earlier store first). "Out of memory" when the lists cannot be had.
void InitHullFunctions();

// Gives back all memory of the store; the store is then as before InitHullFunctions.
void ReleaseHullFunctions();

// For the existing assignment of (function, kind) in the list: players := (players
// OR add) AND NOT remove. Without one, a new assignment with the players add AND NOT
// remove, unless that is 0. Nothing for a list that does not exist.
void AddAssignment(int list, int function, uint16_t add, uint16_t remove, uint8_t kind);

// The function number of basic function `basic` at the levels `levels`: the basic
// number itself when every level is included, otherwise the number of the matching
// restricted function, registered when new. -1 for a basic number outside 0 to 40,
// or when the table is full.
int RegisterFunction(int basic, uint16_t levels);

// Empties every list (their room stays); the restricted-function table stays.
void ClearAssignments();

// Assigns the built-in default functions to their hulls for all players.
void AddDefaultAssignments();

// Moves what all hulls share into list 0: for each hull-kind function of hull 1, the
// players that every hull has it for become a universal assignment, and the hull
// assignments with exactly those players are emptied. Assignments with more players
// keep them all, so those players appear in both places.
void PromoteUniversalFunctions();

// Read access for the queries. The number of lists (0 before InitHullFunctions), and
// list `list` or nullptr when it does not exist.
int AssignmentListCount();
const AssignmentList* AssignmentListOf(int list);

// The basic function and the levels of a function number; false for a number that
// names no function (41 to 100, or beyond the registered restricted functions).
bool ResolveFunction(int number, int& basic, uint16_t& levels);

int RestrictedFunctionCount();

}  // namespace hullcat
