// The list of a component screen: one row per engine, beam weapon or torpedo system
// in file order, its figures in columns; moving the cursor draws the panel of the
// component under it.
#pragma once

#include <cstdint>

#include "ui/widgets/list_box.h"

namespace hullcat {

class ComponentListBox : public ListBox {
 public:
  // Over the components of `kind` (kComponentEngine, kComponentBeam, kComponentTorpedo).
  ComponentListBox(int kind, int x1, int y1, int x2, int y2, int16_t id);

  // Also draws the panel of the new component when the cursor moved on a visible list.
  void SetCurrent(int index, int direction) override;
  void DrawRows(int firstRow, int lastRow) override;

  const int kind;
};

// Draws the panel of component `number` of `kind`; the caller's pen is kept.
void ShowComponentPanel(int kind, int number);

}  // namespace hullcat
