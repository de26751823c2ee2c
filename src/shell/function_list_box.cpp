/*
 * Draws the function list in three columns and colours each row by what the shown players have.
 * DescribeFunctionRow turns an entry and the two bit masks into a marker, a bullet and an
 * availability, and DrawRows uses the availability as an index into the colour tables. The list
 * reads the caller's entry array directly, and its items count from 1.
 */
#include "shell/function_list_box.h"

#include "graphics/draw_state.h"
#include "graphics/text.h"
#include "hullfunc/assignment_store.h"
#include "hullfunc/basic_functions.h"
#include "hullfunc/function_texts.h"
#include "shell/list_colors.h"

namespace hullcat {

namespace {

// The bullet of a function the players have (a glyph of the program's fonts).
constexpr char kBullet[] = "\xDE ";
// This and the bullet below are measured to set the column widths, so the columns line up whatever
// a row shows.
constexpr char kWidestMarker[] = " [U] ";
constexpr char kWidestBullet[] = "+ ";
constexpr int kFieldGap = 3;
constexpr uint8_t kDamagedColor = 4;

// Text colours by availability, for the row under the cursor and the others.
constexpr uint8_t kCurrentTextBy[] = {kCurrentRowText, 2, 7};
// Both tables follow the order of FunctionAvailability: kAvailable, kNotTheirs, kAtOtherLevels.
constexpr uint8_t kRowTextBy[] = {kRowText, 1, 8};

}  // namespace

FunctionRowTexts DescribeFunctionRow(const FunctionEntry& entry, uint16_t playerMask,
                                     uint16_t levelMask) {
  FunctionRowTexts row;
  row.marker = ' ';
  row.marker += FunctionOriginMarker(entry);
  row.marker += ' ';
  // The players are tested before the levels, so a function that is not theirs gets no bullet,
  // whatever its levels.
  if ((entry.players & playerMask) == 0) {
    row.availability = kNotTheirs;
  } else if ((entry.levels & levelMask) != 0) {
    row.availability = kAvailable;
    row.bullet = kBullet;
  } else {
    row.availability = kAtOtherLevels;
    // No shown level matches here. With levelMask 4 the limit is 8: levels 3 lies below it and
    // gives "- ", levels 16 gives "+ ".
    row.bullet = entry.levels < 2u * levelMask ? "- " : "+ ";
  }
  return row;
}

FunctionListBox::FunctionListBox(int x1, int y1, int x2, int y2, int16_t listId,
                                 const FunctionEntry* list, int entryCount, uint16_t players,
                                 uint16_t levels, int16_t damagePercent)
    : ListBox(x1, y1, x2, y2, listId),
      entries(list),
      playerMask(players),
      levelMask(levels),
      damage(damagePercent) {
  count = static_cast<int16_t>(entryCount);
}

void FunctionListBox::DrawRows(int firstRow, int lastRow) {
  pen.currentFont = kListFont;
  pen.textAlignH = 0;
  pen.textAlignV = 0;
  const int width = right - left;
  const int markerWidth = TextWidth(kWidestMarker) + kFieldGap;
  const int bulletWidth = TextWidth(kWidestBullet) + kFieldGap;
  for (int row = firstRow; row <= lastRow; ++row) {
    const int item = topItem + row;
    const int y = top + kListRowHeight * row;
    FunctionRowTexts texts;
    std::string description;
    bool damaged = false;
    // Rows past the end keep empty texts and the default availability 0, a valid colour index, and
    // are still drawn, which blanks what stood there.
    if (item >= 1 && item <= count && entries != nullptr) {
      const FunctionEntry& entry = entries[item - 1];
      texts = DescribeFunctionRow(entry, playerMask, levelMask);
      description = BasicFunctionDescription(entry.function);
      const int failsAt = FunctionFailDamage(entry.function);
      // A negative limit means that damage does not matter. With a limit of 20, damage 20 already
      // counts as failed.
      damaged = failsAt >= 0 && damage >= failsAt;
    }
    // The check against count keeps an empty list from showing a highlighted row.
    const bool isCurrent = item == current && item <= count;
    pen.drawColor = isCurrent ? kCurrentTextBy[texts.availability] : kRowTextBy[texts.availability];
    pen.textBackColor = isCurrent ? kCurrentRowBack : kRowBack;
    DrawTextField(left, y, markerWidth, texts.marker);
    DrawTextField(left + markerWidth + bulletWidth, y, width - markerWidth - bulletWidth,
                  description);
    // Set after marker and description are drawn, so the damage colour reaches the bullet alone.
    if (damaged) pen.drawColor = kDamagedColor;
    DrawTextField(left + markerWidth, y, bulletWidth - 1, texts.bullet);
  }
  pen.textBackColor = kNoTextBackground;
  pen.currentFont = kDefaultFont;
}

}  // namespace hullcat
