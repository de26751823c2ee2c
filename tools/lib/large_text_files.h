// Large text files of the game's formats, made from a seed: hull-function
// definitions and host configurations of any number of lines, for the benchmarks of
// the readers and for the tests that compare the readers' results on big inputs.
// The same seed gives the same text on every machine (the generator uses the raw
// output of std::mt19937, never a library distribution).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hullcat::tools {

// A hullfunc.txt of `lines` lines for hulls named `hullNames` (hull 1 first): hull
// selections by number, range, "*" and name prefix, functions by name and number,
// player and race lists, levels, "AssignTo", the odd "Initialize", section headers,
// comments and lines of no known form. Many lines assign to every hull with a level
// restriction of their own, so the store holds long lists and many restricted
// functions.
std::string RandomHullFunctionFile(uint32_t seed, int lines,
                                   const std::vector<std::string>& hullNames);

// A pconfig.src of `lines` lines: option assignments with values of every kind,
// per-player value lists, unknown options, comments, section headers and junk.
// `optionNames` are the options to draw from.
std::string RandomHostConfigFile(uint32_t seed, int lines,
                                 const std::vector<std::string>& optionNames);

// `count` hull names of up to 30 characters; several share a first word so that
// name prefixes select the first of them.
std::vector<std::string> RandomHullNames(uint32_t seed, int count);

}  // namespace hullcat::tools
