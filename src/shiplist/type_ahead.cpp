#include "shiplist/type_ahead.h"

#include "shiplist/ship_list.h"
#include "shiplist/sorted_ship_list.h"
#include "util/strings.h"

namespace hullcat {

std::string searchText;

namespace {

bool NameMatches(int position) {
  const std::string name = hullSpecs[shipList[position]].Name();
  return UpperCaseText(CutString(name, searchText.size())) == searchText;
}

}  // namespace

int TypeAheadSearch(int start, int current) {
  if (searchText.empty() || shipListCount == 0 || hullSpecs == nullptr) return 0;
  int pos = start >= 1 && start <= shipListCount ? start : 1;
  // At most one round, also when `current` is no position of the list.
  for (int tested = 0; tested < shipListCount; ++tested) {
    if (NameMatches(pos)) return pos;
    pos = pos == shipListCount ? 1 : pos + 1;
    if (pos == current) break;
  }
  return 0;
}

int TypeAheadBegin(char c, int current) {
  searchText = UpperCaseText(std::string(1, c));
  return TypeAheadSearch(current, current);
}

int TypeAheadExtend(char c, int current) {
  const bool appended = searchText.size() < kMaxSearchText;
  if (appended) searchText += UpperCaseText(std::string(1, c));
  const int found = TypeAheadSearch(current, current);
  if (found == 0 && appended) searchText.pop_back();
  return found;
}

bool TypeAheadBackspace() {
  if (!searchText.empty()) searchText.pop_back();
  return !searchText.empty();
}

void ResetTypeAhead() {
  searchText.clear();
}

}  // namespace hullcat
