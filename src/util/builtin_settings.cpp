/*
 * Defines the option word's variable, which starts with the default bits.
 */
#include "util/builtin_settings.h"

namespace hullcat {

uint32_t optionBits = kDefaultOptionBits;

}  // namespace hullcat
