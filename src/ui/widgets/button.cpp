/*
 * Turns mouse, key and command events into presses of a button. HandleEvent tracks the press in
 * the state bits through SetState, which redraws the face and cleans up when the capture is lost.
 * Activate queues a command instead of calling a receiver directly. The help text is a heap string
 * owned by the button.
 */
#include "ui/widgets/button.h"

#include "devices/keyboard.h"
#include "graphics/hint.h"
#include "io/memory_guard.h"
#include "ui/event_queue.h"
#include "ui/group.h"
#include "ui/input_state.h"

namespace hullcat {

namespace {

constexpr int kHelpOffset = 5;
constexpr char kDefaultHelpText[] = "Show a help text";

int16_t UpperCase(int16_t key) {
  return key >= 'a' && key <= 'z' ? static_cast<int16_t>(key - 'a' + 'A') : key;
}

}  // namespace

Button::Button(int16_t buttonId, int x, int y, int width, int height, std::string_view text,
               uint16_t initialState, int16_t key)
    : View(x, y, x + width, y + height, buttonId), label(text), hotKey(key) {
  // Assigned directly, not through SetState, so building a button requests no redraw.
  state = initialState;
  if ((state & bfHelpButton) != 0) SetHelpText(kDefaultHelpText);
}

Button::~Button() {
  DisposeString(helpText);
}

void Button::Draw() {
  DrawButtonFace(left, top, right, bottom, label.view(), state);
}

void Button::SetHelpText(std::string_view text) {
  // The old string goes before the new one is made, so `text` must not point into the current help
  // text.
  DisposeString(helpText);
  helpText = NewString(text);
}

void Button::ShowHelp() {
  // helpShown lets the repeated mouse events of one long press show the hint only once.
  if (helpShown || helpText == nullptr) return;
  HidePointer();
  TakePrefixArg();
  ShowHint(left + kHelpOffset, top + kHelpOffset, HeapStringText(helpText));
  helpShown = true;
}

void Button::HideHelp() {
  if (!helpShown) return;
  HidePointer();
  HideHint(top + kHelpOffset);
  helpShown = false;
}

void Button::Activate() {
  Event command;
  command.kind = evCommand;
  command.code = id;
  command.arg = ShiftState();
  command.extra = TakePrefixArg();
  PutEvent(command);
}

bool Button::HandleEvent(const Event& event, int pass) {
  if ((state & sfDisabled) != 0) return false;
  switch (event.kind) {
    case evTick:
      // The forced mouse event comes back to the evMouse case below, which activates again while
      // the button is held.
      if (pass == 1 && (state & sfCaptured) != 0 && (state & bfActOnPress) != 0) {
        ForceMouseEvent();
      }
      return false;
    case evMouse: {
      // Mouse events carry y in `code` and x in `arg`. Leaving the rectangle gives up the capture,
      // which also ends the press, so a release outside does nothing.
      if (!Contains(this, event.code, event.arg)) {
        if ((state & sfCaptured) != 0) SetCapture(owner, nullptr);
        return false;
      }
      SetCapture(owner, this);
      const int16_t buttons = event.extra & mbButtons;
      if (buttons == 0) {
        bool acted = false;
        // Without an earlier press here, a pointer passing over with no button down does nothing.
        if ((state & bfPressed) != 0) {
          // A button that acts on the press has acted already; its release only
          // ends the press, so one click is one action.
          if (helpShown) {
            HideHelp();
          } else if ((state & bfActOnPress) == 0) {
            Activate();
          }
          acted = true;
        }
        SetState(bfPressed, false);
        return acted;
      }
      SetState(bfPressed, true);
      if (buttons == mbRight) {
        ShowHelp();
      } else if ((state & bfActOnPress) != 0) {
        Activate();
      }
      return true;
    }
    case evKey: {
      // This runs before the key is compared, so even a key that does not match ends a press and
      // hides the help.
      HideHelp();
      SetState(bfPressed, false);
      const int16_t key = event.code;
      // With hot key 'S' (83) a typed 's' (115) folds to 83 and matches. A hot key stored as 's'
      // matches only the lower-case key.
      const bool matches = key == hotKey || (key >= 1 && key <= 255 && UpperCase(key) == hotKey) ||
                           (hotKey == '#' && key == '\\') ||
                           ((state & bfHelpButton) != 0 && key == kbAltH);
      if (!matches) return false;
      SetCapture(owner, this);
      Activate();
      return true;
    }
    case evCommand:
      if (event.code == cmAnchorQuery && event.arg == id) {
        SetCapture(owner, this);
        SetState(bfPressed, true);
        if (event.reply != nullptr) {
          // The reply is y first, then x: bottom 40 and right 120 give {41, 120}.
          event.reply[0] = static_cast<int16_t>(bottom + 1);
          event.reply[1] = right;
        }
        return true;
      }
      if (event.code == cmPopupClosed && event.arg == id) SetState(bfPressed, false);
      return false;
    default:
      return false;
  }
}

void Button::SetState(uint16_t bits, bool on) {
  const uint16_t before = state;
  View::SetState(bits, on);
  if ((before & sfCaptured) != 0 && (state & sfCaptured) == 0) {
    HideHelp();
    // Cleared directly, not by a nested SetState, so the one redraw below covers both changes.
    state &= static_cast<uint16_t>(~bfPressed);
  }
  if (((before ^ state) & static_cast<uint16_t>(~sfVisible)) != 0) DrawView(this);
}

}  // namespace hullcat
