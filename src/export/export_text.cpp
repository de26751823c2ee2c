/*
 * Passes texts to the platform's code page 437 converter and formats integers with std::to_string.
 */
#include "export/export_text.h"

#include "platform/host/cp437.h"

namespace hullcat::exporting {

std::string ExportText(std::string_view cp437) {
  return platform::Cp437ToUtf8(cp437);
}

std::string IntegerText(int64_t value) {
  return std::to_string(value);
}

}  // namespace hullcat::exporting
