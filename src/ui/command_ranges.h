// The numbers of the screens' commands and view ids. The framework's own commands
// are negative (event.h); what a screen's buttons, lists and keys send is a
// non-negative number, and each screen takes its numbers from an enum class of its
// own in a range of a hundred that no other screen uses, listed here. A command that
// outlives its screen in the queue, or reaches the loop of the screen below, then
// names nothing there; where one screen has several views that send the same
// command (a list's cmListChosen, cmListMoved), the event's argument says which.
//
// A new screen takes the next free range and checks its enum against it:
//
//   enum class ComponentCommand : int16_t { kList = 501, ... };
//   static_assert(InCommandRange(ComponentCommand::kList, CommandRange::kComponents));
#pragma once

#include <cstdint>

namespace hullcat {

enum class CommandRange : int16_t {
  kDialogs = 0,  // the question box's answers (1 up) and the popup chooser's list
  kMainScreen = 100,
  kShipList = 200,
  kFunctionScreen = 300,
  kViewer = 400,
  kComponents = 500,  // the engines, beam weapons and torpedo systems
  kComparison = 600,  // the comparison of marked hulls
  kListChart = 700,   // the chart of a ship list
};

constexpr int16_t kCommandRangeSize = 100;

constexpr int16_t RangeStart(CommandRange range) {
  return static_cast<int16_t>(range);
}

// A screen's command (an enumerator of its enum class) as the number a view sends.
template <typename Command>
constexpr int16_t CommandId(Command command) {
  return static_cast<int16_t>(command);
}

constexpr bool InCommandRange(int16_t code, CommandRange range) {
  return code >= RangeStart(range) && code < RangeStart(range) + kCommandRangeSize;
}

template <typename Command>
constexpr bool InCommandRange(Command command, CommandRange range) {
  return InCommandRange(CommandId(command), range);
}

}  // namespace hullcat
