/*
 * Looks a key up in a table and queues the command of the first match, after taking the capture.
 */
#include "ui/widgets/key_table.h"

#include "ui/event_queue.h"
#include "ui/group.h"
#include "ui/input_state.h"

namespace hullcat {

// The {0, 0} pair stops the search, which has no other bound.
const KeyCommand kDefaultKeyTable[] = {{kbEsc, cmCancel}, {kbEnter, cmOk}, {0, 0}};

KeyTable::KeyTable(const KeyCommand* keys)
    : View(0, 0, 0, 0, 0), table(keys != nullptr ? keys : kDefaultKeyTable) {}

bool KeyTable::HandleEvent(const Event& event, int) {
  if (event.kind != evKey) return false;
  const int16_t key = event.code;
  const int16_t upper = key >= 'a' && key <= 'z' ? static_cast<int16_t>(key - 'a' + 'A') : key;
  for (const KeyCommand* entry = table; entry->key != 0; ++entry) {
    if (entry->key == key || (key >= 32 && key <= 255 && entry->key == upper)) {
      SetCapture(owner, this);
      Event command;
      command.kind = evCommand;
      command.code = entry->command;
      // Taken only on a match, so a key without an entry leaves the prefix argument alone.
      command.extra = TakePrefixArg();
      PutEvent(command);
      return true;
    }
  }
  return false;
}

}  // namespace hullcat
