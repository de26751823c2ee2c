/*
 * Shows a list of hull functions with a description below it and runs until the user closes it.
 * ShowShipFunctions loads the help texts, has the window built and runs it modally. When the list
 * cursor moves, the list's command comes back to the window, which repaints the description. The
 * window only borrows the entries and the help table, so both must outlive the modal run.
 */
#include "shell/ship_function_window.h"

#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/text.h"
#include "hullfunc/function_texts.h"
#include "io/resource_catalogue.h"
#include "ui/dialogs/word_wrap.h"
#include "ui/input_state.h"
#include "ui/modal_run.h"
#include "ui/widgets/button.h"
#include "ui/widgets/key_table.h"
#include "ui/widgets/scroll_bar.h"
#include "ui/window_stack.h"

namespace hullcat {

namespace {

constexpr int16_t kFrameColor = 97;
constexpr int16_t kFillColor = 2;
constexpr int kListRows = 8;

// The description below the list.
constexpr int kTextLeft = 127, kTextTop = 218, kTextRight = 513, kTextBottom = 410;
// The distance from kTextLeft to kTextRight, 513 - 127.
constexpr int kTextWidth = 386;
constexpr int kTextLineHeight = 16;
// Twelve lines of 16 pixels cover y 218 to 409, so a full text stays inside the area that
// DrawInterior clears.
constexpr int kTextMaxLines = 12;
constexpr uint8_t kTextColor = 0;
constexpr int16_t kTextAccent = 1;

// Enter is not listed because the OK button has it as its hot key. The keys here lead to the same
// cmOk, the command that ends the modal run.
constexpr KeyCommand kCloseKeys[] = {{kbEsc, cmOk}, {kbF1, cmOk}, {kbSpace, cmOk}, {0, 0}};

}  // namespace

ShipFunctionWindow::ShipFunctionWindow(int16_t damagePercent, const MemHandle* help)
    : FrameWindow(117, 50, 523, 455, "Ship Functions", kFrameColor, kFillColor),
      damage(damagePercent),
      helpTable(help) {}

bool ShipFunctionWindow::HandleEvent(const Event& event, int pass) {
  // Limited to pass 0 so that one move repaints the description once. The event is not used up: it
  // still goes on to FrameWindow.
  if (event.kind == evCommand && event.code == cmListMoved &&
      event.arg == CommandId(FunctionScreenCommand::kList) && pass == 0) {
    HidePointer();
    DrawInterior();
  }
  return FrameWindow::HandleEvent(event, pass);
}

void ShipFunctionWindow::DrawInterior() {
  // Cleared before the checks, so that a shorter text leaves no rest of the old one and a cursor
  // outside the list leaves the area empty.
  FillRect(kTextLeft, kTextTop, kTextRight, kTextBottom, kFillColor);
  if (list == nullptr || list->entries == nullptr || list->current < 1 ||
      list->current > list->count) {
    return;
  }
  // The cursor counts from 1 and the array from 0: with the cursor on 3, entries[2] is described.
  const LongText text = FunctionDetailText(list->entries[list->current - 1], damage,
                                           helpTable != nullptr ? helpTable->data : nullptr,
                                           helpTable != nullptr ? helpTable->size : 0);
  pen.currentFont = kListFont;
  pen.textAlignH = 0;
  pen.textAlignV = 0;
  pen.drawColor = kTextColor;
  pen.textAccentColor = kTextAccent;
  DrawWrapped(kTextLeft, kTextTop, kTextLineHeight, kTextWidth, kTextMaxLines, text.text);
  pen.textAccentColor = kDefaultAccentColor;
  pen.currentFont = kDefaultFont;
}

ShipFunctionWindow* BuildShipFunctionWindow(const FunctionEntry* entries, int count,
                                            uint16_t playerMask, uint16_t levelMask, int16_t damage,
                                            const MemHandle* helpTable) {
  auto* window = new ShipFunctionWindow(damage, helpTable);
  if (window == nullptr) return nullptr;
  auto* list = new FunctionListBox(127, 80, 492, 208, CommandId(FunctionScreenCommand::kList),
                                   entries, count, playerMask, levelMask, damage);
  if (list != nullptr) list->state |= lfSunkenFrame;
  window->list = list;
  Insert(window, list);
  if (list != nullptr) Insert(window, new ScrollBar(493, 79, 513, 208, kListRows, list));
  Insert(window, new Button(cmOk, 473, 420, 40, 25, "OK", 0, kbEnter));
  auto* keys = new KeyTable(kCloseKeys);
  Insert(window, keys);
  // Without its list or its keys the screen could show nothing or not be closed.
  if (list == nullptr || keys == nullptr) {
    delete window;
    return nullptr;
  }
  MakeCurrent(list, window);
  return window;
}

void ShowShipFunctions(const FunctionEntry* entries, int count, uint16_t playerMask,
                       uint16_t levelMask, int16_t damage) {
  MemHandle* help = LoadRawResource(kResourceFunctionHelp);
  ShipFunctionWindow* const window =
      BuildShipFunctionWindow(entries, count, playerMask, levelMask, damage, help);
  if (window != nullptr) RunModal(window, {cmOk});
  // Released only after the modal run, since each repaint of the description reads the table; a
  // window that could not be built also ends up here.
  UnlockHandle(help);
}

}  // namespace hullcat
