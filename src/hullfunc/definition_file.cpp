/*
 * Turns the text of a definition file into assignments, one "key = value" line at a time. Most
 * keys only change a ReadingState; a RacesAllowed or PlayersAllowed line then combines the hulls,
 * function, levels and target chosen so far and puts them in the store. The order of lines
 * therefore matters, and a choice stays in force for later lines until another line replaces it.
 */
#include "hullfunc/definition_file.h"

#include <algorithm>
#include <string>

#include "hullfunc/assignment_store.h"
#include "hullfunc/basic_functions.h"
#include "hullfunc/definition_values.h"
#include "io/data_files.h"
#include "io/io_state.h"
#include "io/line_reader.h"
#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "util/strings.h"

namespace hullcat {

namespace {

constexpr char kCommentMark = '#';
constexpr char kSectionMark = '%';
constexpr char kOwnSection[] = "HULLFUNC";

// What the lines read so far have set up for the lines that follow.
struct ReadingState {
  bool active = false;
  bool toShips = false;
  uint16_t levels = kAllLevels;
  // Negative while no function is chosen; assignment lines then add nothing.
  int function = -1;
  HullSelection hulls;
  UpperHullNames hullNames;
};

// The level restriction is used up even when no function is chosen or the registration gives no
// number.
void AssignCurrentFunction(ReadingState& state, std::string_view list, bool races) {
  PlayerChange change = ParsePlayerList(list, races);
  if (state.function >= 0) {
    int number = RegisterFunction(state.function, state.levels);
    if (number >= 0) {
      uint8_t kind = state.toShips ? kAssignedToShip : kAssignedToHull;
      for (int h = 1; h <= ships.hullCount && static_cast<size_t>(h) < state.hulls.size(); ++h) {
        if (state.hulls.test(static_cast<size_t>(h))) {
          AddAssignment(h, number, change.add, change.remove, kind);
        }
      }
    }
  }
  // A level restriction applies to one assignment line only.
  state.levels = kAllLevels;
}

void ApplyKeyLine(ReadingState& state, std::string_view key, std::string_view value) {
  if (KeywordMatches(key, "AssignTo")) {
    if (KeywordMatches(value, "Ship")) {
      state.toShips = true;
    } else if (KeywordMatches(value, "Hull")) {
      state.toShips = false;
    }
  } else if (KeywordMatches(key, "Hull")) {
    state.hulls = ParseHullList(value, state.hullNames);
  } else if (KeywordMatches(key, "Function")) {
    state.function = FindBasicFunction(value);
  } else if (KeywordMatches(key, "RacesAllowed")) {
    AssignCurrentFunction(state, value, true);
  } else if (KeywordMatches(key, "PlayersAllowed")) {
    AssignCurrentFunction(state, value, false);
  } else if (KeywordMatches(key, "Initialize")) {
    if (KeywordMatches(value, "Clear")) {
      ClearAssignments();
    } else if (KeywordMatches(value, "Default")) {
      AddDefaultAssignments();
    }
  } else if (KeywordMatches(key, "Level")) {
    ParseLevels(value, state.levels);
  }
}

void ApplyLine(ReadingState& state, std::string line) {
  // The comment is cut off first, so a '#' inside a value ends that value too.
  size_t comment = line.find(kCommentMark);
  if (comment != std::string::npos) line.resize(comment);
  // ParsePlayerList separates items at spaces only, so tabs must become spaces here.
  std::replace(line.begin(), line.end(), '\t', ' ');
  TrimSpaces(line);
  if (line.empty()) return;
  if (line[0] == kSectionMark) {
    // Another section's header switches reading off again, but the state gathered so far is kept.
    state.active = UpperCaseText(Trimmed(std::string_view(line).substr(1))) == kOwnSection;
    return;
  }
  if (!state.active) return;
  std::string key, value;
  if (line.find('=') == std::string::npos) return;
  SplitString(line, "=", key, value);
  ApplyKeyLine(state, Trimmed(key), Trimmed(value));
}

}  // namespace

bool ReadDefinitionFile(std::string_view name, bool startActive) {
  // Resource number 0 means there is no built-in copy, so a missing file leaves the stream null
  // here instead of ending the program.
  OpenDataFile(name, 0);
  if (io.dataStream == nullptr) return false;
  ReadDefinitions(*io.dataStream, startActive);
  // Must come after the last read: it checks the stream for a failed read before closing it.
  FinishDataFile();
  return true;
}

void ReadDefinitions(Stream& stream, bool startActive) {
  ClearAssignments();
  ReadingState state;
  state.active = startActive;
  LineReader reader;
  LineReader::Start(stream, reader);
  std::string line;
  // The status is tested before each read, so the line from the read that sets it is still
  // applied.
  while (io.ioStatus == 0) {
    ReadTextLine(stream, line, reader);
    ApplyLine(state, line);
  }
}

void LoadHullFunctions() {
  // Only a missing file leads on to the next source. A shiplist.txt without the section counts as
  // read, so neither hullfunc.txt nor the defaults are used.
  if (!ReadDefinitionFile("shiplist.txt", false) && !ReadDefinitionFile("hullfunc.txt", true)) {
    AddDefaultAssignments();
  }
  PromoteUniversalFunctions();
}

}  // namespace hullcat
