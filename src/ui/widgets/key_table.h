// An invisible view that turns keys into commands: a static table of (key, command)
// pairs ending with key 0. A key matches a pair with the same code, or (for 32..255)
// whose key is its upper-case form; the command is queued with the prefix argument
// in `extra`. The default table maps ESC to cmCancel and Enter to cmOk.
#pragma once

#include <cstdint>

#include "ui/view.h"

namespace hullcat {

struct KeyCommand {
  int16_t key;  // 0 ends the table
  int16_t command;
};

extern const KeyCommand kDefaultKeyTable[];

class KeyTable : public View {
 public:
  // nullptr selects the default table. The table must outlive the view.
  explicit KeyTable(const KeyCommand* table = nullptr);

  bool HandleEvent(const Event& event, int pass) override;

  const KeyCommand* table;
};

}  // namespace hullcat
