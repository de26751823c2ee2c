/*
 * Keeps the two dialog callbacks in file-wide pointers and sends messages and questions through
 * them, testing for nullptr at each call.
 */
#include "config/config_dialogs.h"

namespace hullcat {

namespace {

ConfigMessage messageDialog = nullptr;
ConfigYesNo yesNoDialog = nullptr;

}  // namespace

void SetConfigDialogs(ConfigMessage message, ConfigYesNo askYesNo) {
  // Both pointers are replaced together, so a nullptr argument removes that dialog.
  messageDialog = message;
  yesNoDialog = askYesNo;
}

void ShowConfigMessage(std::string_view text, std::string_view title) {
  if (messageDialog != nullptr) messageDialog(text, title);
}

bool AskConfigYesNo(std::string_view text, std::string_view title) {
  return yesNoDialog != nullptr && yesNoDialog(text, title);
}

void ResetConfigDialogs() {
  SetConfigDialogs(nullptr, nullptr);
}

}  // namespace hullcat
