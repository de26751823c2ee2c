/*
 * Looks up a mode's size by its number, text modes in characters and graphics modes in pixels.
 */
#include "graphics/bios_mode_table.h"

namespace hullcat {

namespace {

constexpr int kModesInTable = 20;
// Modes 8 to 12 have entries of 0 by 0, not the -1 of modes beyond the table.
constexpr BiosModeSize kModeTable[kModesInTable] = {
    {40, 25},   {40, 25},   {80, 25},   {80, 25},   {320, 200}, {320, 200}, {640, 200},
    {80, 25},   {0, 0},     {0, 0},     {0, 0},     {0, 0},     {0, 0},     {320, 200},
    {640, 200}, {640, 350}, {640, 350}, {640, 480}, {640, 480}, {320, 200},
};

}  // namespace

BiosModeSize BiosModeDimensions(uint8_t mode) {
  if (mode >= kModesInTable) return {-1, -1};
  return kModeTable[mode];
}

}  // namespace hullcat
