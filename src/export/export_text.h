// The texts of the document as the writers put them out: the display character set
// (code page 437) turned into UTF-8, and whole numbers in plain decimal digits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hullcat::exporting {

// A document text in UTF-8: ASCII (control codes included) stays as it is, 80h..FFh
// become the characters the screen shows for them.
std::string ExportText(std::string_view cp437);

// "-9223372036854775808" to "9223372036854775807": no thousands separators, whatever
// the screens use.
std::string IntegerText(int64_t value);

}  // namespace hullcat::exporting
