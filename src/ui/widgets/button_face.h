// The face of a push button (and of the scroll-bar arrows): bevel levels, fill and
// label, chosen from eighteen style records in three sets of six states. Set 0
// serves the 16-colour mode and every button at most 15 pixels high (bottom - top);
// taller buttons in 256-colour mode use the built-in button style set.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/button_group.h"

namespace hullcat {

// State bits of buttons (and the arrows of a scroll bar) besides the common ones.
constexpr uint16_t bfInvisible = 0x0100;   // draws nothing, still reacts
constexpr uint16_t bfLeftLabel = 0x0200;   // label 8 pixels from the left edge
constexpr uint16_t bfHelpButton = 0x0400;  // also Alt-H; help text "Show a help text"
constexpr uint16_t bfActOnPress = 0x0800;  // acts on the press and on every tick held
constexpr uint16_t bfDefault = 0x1000;     // the answer of Enter: outlined in colour 0
constexpr uint16_t bfMarked = sfMarked;    // the chosen button of a button group
constexpr uint16_t bfPressed = 0x4000;     // drawn sunk in

constexpr int kNoBevelColor = -1;
constexpr int kMaxBevelLevels = 4;

struct BevelLevel {
  int16_t light;  // top and left edges
  int16_t dark;   // bottom and right edges, kNoBevelColor: not drawn
};

struct ButtonFaceStyle {
  uint8_t levels;
  BevelLevel bevels[kMaxBevelLevels];  // outermost first
  uint8_t fill;
  uint8_t text, accent;          // label colours in the colour modes
  uint8_t monoText, monoAccent;  // in black and white
  int8_t dx, dy;                 // label offset
};

// The built-in button style set of tall buttons in 256-colour mode is
// ui.buttonStyleSet (ui_state.h).

// 0 normal, 1 pressed, 2 disabled, 3 marked, 4 marked and pressed, 5 marked and
// disabled.
int ButtonStateIndex(uint16_t state);
// The record of a set (0..2) and state index (0..5), as stored.
const ButtonFaceStyle& ButtonFaceRecord(int set, int stateIndex);
// The style a face of this height and state is drawn with in the current mode,
// with the 256-colour fill of set 0 and the lighter shade of a captured button.
ButtonFaceStyle ButtonFaceFor(int height, uint16_t state);

// Draws the face on the rectangle (nothing for an invisible button); a default
// button gets a one-pixel outline in colour 0 on its rectangle and the face inside
// it. Font and alignment are 0 afterwards.
void DrawButtonFace(int left, int top, int right, int bottom, std::string_view label,
                    uint16_t state);

}  // namespace hullcat
