// How the configuration reader reaches the user: its warning about a short
// configuration and its question about the SRace file go through dialogs that the
// shell installs (the console forms while the screen is not up, the windowed forms
// once they exist), so the reader does not depend on the user interface. A yes to
// the question deletes a file, so the question installed has No as its default
// answer (Enter and Space).
//
// Without installed dialogs the warning is not shown and the question is answered
// no: nothing is ever deleted without the user's yes.
#pragma once

#include <string_view>

namespace hullcat {

using ConfigMessage = void (*)(std::string_view text, std::string_view title);
using ConfigYesNo = bool (*)(std::string_view text, std::string_view title);

void SetConfigDialogs(ConfigMessage message, ConfigYesNo askYesNo);

void ShowConfigMessage(std::string_view text, std::string_view title);
bool AskConfigYesNo(std::string_view text, std::string_view title);

// No dialogs installed.
void ResetConfigDialogs();

}  // namespace hullcat
