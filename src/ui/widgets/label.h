// A one-line text, 10 pixels high, shortened from the end until it fits its width.
// Style 0 is the default font, style 1 the list font; both in colour 0 with accent
// colour 1.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/bounded_text.h"
#include "ui/view.h"

namespace hullcat {

constexpr size_t kMaxLabelLength = 63;
constexpr uint8_t kLabelPlain = 0;
constexpr uint8_t kLabelListFont = 1;

class Label : public View {
 public:
  // Rectangle (x1, y1)-(x2, y1 + 10), id 0; the text is cut to 63 characters.
  Label(int x1, int y1, int x2, std::string_view text, uint8_t style);

  void Draw() override;

  uint8_t style;
  BoundedText<kMaxLabelLength> text;
};

}  // namespace hullcat
