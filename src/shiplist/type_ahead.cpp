/*
 * Finds a hull by the beginning of its name, with ships.searchText carried from call to call.
 * TypeAheadBegin replaces the text and TypeAheadExtend lengthens it, both searching at once;
 * TypeAheadBackspace shortens it without a search.
 */
#include "shiplist/type_ahead.h"

#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "shiplist/sorted_ship_list.h"
#include "util/strings.h"

namespace hullcat {

namespace {

bool NameMatches(int position) {
  const std::string name = ships.hullSpecs[ships.shipList[position]].Name();
  // A name shorter than the search text stays shorter after the cut, so it cannot match.
  return UpperCaseText(CutString(name, ships.searchText.size())) == ships.searchText;
}

}  // namespace

int TypeAheadSearch(int start, int current) {
  if (ships.searchText.empty() || ships.shipListCount == 0 || ships.hullSpecs == nullptr) return 0;
  int pos = start >= 1 && start <= ships.shipListCount ? start : 1;
  // At most one round, also when `current` is no position of the list.
  for (int tested = 0; tested < ships.shipListCount; ++tested) {
    if (NameMatches(pos)) return pos;
    pos = pos == ships.shipListCount ? 1 : pos + 1;
    // Tested after the step, so that a search starting at current still tries it: from 4 in a list
    // of 5 it tries 4, 5, 1, 2, 3.
    if (pos == current) break;
  }
  return 0;
}

int TypeAheadBegin(char c, int current) {
  ships.searchText = UpperCaseText(std::string(1, c));
  return TypeAheadSearch(current, current);
}

int TypeAheadExtend(char c, int current) {
  const bool appended = ships.searchText.size() < kMaxSearchText;
  if (appended) ships.searchText += UpperCaseText(std::string(1, c));
  const int found = TypeAheadSearch(current, current);
  // When the text was full nothing was added, so a failed search must not remove an older
  // character.
  if (found == 0 && appended) ships.searchText.pop_back();
  return found;
}

bool TypeAheadBackspace() {
  if (!ships.searchText.empty()) ships.searchText.pop_back();
  return !ships.searchText.empty();
}

}  // namespace hullcat
