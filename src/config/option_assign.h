// Setting the option named by one normalised configuration line in its store.
#pragma once

#include <cstdint>
#include <string_view>

namespace hullcat {

enum AssignResult : int {
  kAssignStored = 0,
  kAssignNotOption = 1,  // no known option name followed by '='
  kAssignRejected = 2,   // a value starting with '$' (only cost lists may)
  kAssignNoStore = 3,    // the option's store is absent
};

struct OptionAssignment {
  AssignResult result = kAssignNotOption;
  uint8_t kind = 0;  // the option's kind when the name was found
};

// Looks the name up, takes the rest of the line after the '=' (without leading and
// trailing spaces) as the value and stores it by the option's kind; a stored option
// also sets its explicitly-set bit.
OptionAssignment AssignOption(std::string_view line);

}  // namespace hullcat
