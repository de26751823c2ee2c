// Specimen pages of the ship list screen's own drawing, with the built-in ship list
// of the resource file: the list rows with their class icons and the detail panel of
// a few hulls (one given many functions, a carrier, the first hull), once more under
// a PHost configuration (fuel burn, configured priority points, a damaged cloaked
// ship), and the eight class icons on their own. The window's buttons are only
// outlined.
#include <algorithm>
#include <string>

#include "config/config_state.h"
#include "config/host_stores.h"
#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/frames.h"
#include "graphics/text.h"
#include "hullfunc/assignment_store.h"
#include "hullfunc/basic_functions.h"
#include "hullfunc/definition_file.h"
#include "hullfunc/function_queries.h"
#include "lib/ship_data_loader.h"
#include "shiplist/component_files.h"
#include "shiplist/hull_file.h"
#include "shiplist/race_names.h"
#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "shiplist/short_names.h"
#include "shiplist/sorted_ship_list.h"
#include "shipview/class_icons.h"
#include "shipview/detail_panel.h"
#include "shipview/ship_details.h"
#include "shipview/ship_list_frame.h"
#include "showcase/page_registry.h"
#include "util/bytes.h"

namespace hullcat::specimen {
namespace {

constexpr int kListLeft = 16, kListTop = 50, kListRight = 280;
constexpr int kRowHeight = 16, kVisibleRows = 20;
constexpr int kCloakedHull = 21;  // of the built-in list

void LoadBuiltInShipList() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  tools::LoadShipData();
}

int OwnFunctions(int hull) {
  return CollectHullFunctions(hull, nullptr, 0, 0, 0xFFFF, 0xFFFF, kCollectWithoutUniversal);
}

int HullWithMostFunctions() {
  LoadBuiltInShipList();
  int best = 1;
  for (int h = 1; h <= ships.hullCount; ++h) {
    if (OwnFunctions(h) > OwnFunctions(best)) best = h;
  }
  return best;
}

int FirstCarrier() {
  LoadBuiltInShipList();
  for (int h = 1; h <= ships.hullCount; ++h) {
    if (ships.hullClass[h] == 3) return h;
  }
  return 1;
}

// The rows as the ship list draws them, the hull's row current and near the middle.
void DrawRows(int current) {
  BuildShipList(kAllShipsItem, kSortByType, kHullTech);
  int position = 1;
  for (int k = 1; k <= ships.shipListCount; ++k) {
    if (ships.shipList[k] == current) position = k;
  }
  const int first = std::clamp(position - kVisibleRows / 2, 1,
                               std::max(1, ships.shipListCount - kVisibleRows + 1));
  pen.currentFont = kListFont;
  pen.textAlignH = pen.textAlignV = 0;
  for (int i = 0; i < kVisibleRows; ++i) {
    const int k = first + i;
    const int y = kListTop + kRowHeight * i;
    if (k > ships.shipListCount) {
      FillRect(kListLeft, y, kListRight, y + kRowHeight - 1, 2);
      continue;
    }
    const bool highlighted = k == position;
    pen.drawColor = highlighted ? 15 : 0;
    pen.textBackColor = highlighted ? 0 : 2;
    const int h = ships.shipList[k];
    DrawClassIcon(highlighted ? kHighlightedIcons : kNormalIcons, ships.hullClass[h], kListLeft, y);
    std::string text = " ";
    text += ships.hullSpecs[h].Name();
    DrawTextField(kListLeft + kClassIconWidth, y, kListRight - kListLeft + 1 - kClassIconWidth,
                  text);
  }
  pen.textBackColor = kNoTextBackground;
  pen.currentFont = kDefaultFont;
}

void OutlineButton(int x, int y, int w, int h, const char* label) {
  DrawRaisedFrame(x, y, x + w - 1, y + h - 1);
  pen.currentFont = kDefaultFont;
  pen.drawColor = 0;
  pen.textAlignH = 1;
  pen.textAccentColor = kPanelColor;
  OutTextXY(x + w / 2, y + 3, label);
  pen.textAccentColor = kDefaultAccentColor;
  pen.textAlignH = 0;
}

void ShipListScreen(int hull, int damage = 0) {
  LoadBuiltInShipList();
  DrawShipListFrame("All Ships:");
  DrawRows(hull);
  ShipDescription ship = DescribeHull(hull);
  ship.damage = static_cast<int16_t>(damage);
  // The panel's soft glyph edges are drawn in the panel colour, as on the screen.
  pen.textAccentColor = kPanelColor;
  DrawShipDetails(ship);
  DrawShipDetailLabels();
  pen.textAccentColor = kDefaultAccentColor;
  OutlineButton(15, 440, 115, 25, "ESC - Exit");
  OutlineButton(595, 262, 25, 20, "F1");
}

void SetOption(const char* name, int16_t value) {
  if (auto bytes = OptionStorage(name)) WriteI16(bytes->data, value);
}

// The hull with the most functions gets four more of every kind of restriction, so
// that its lines end with the more-line.
int HullWithManyFunctions() {
  static int hull = 0;
  if (hull != 0) return hull;
  hull = HullWithMostFunctions();
  const uint16_t levels2Up = kAllLevels & ~0x0003;
  AddAssignment(hull, RegisterFunction(FindBasicFunction("Tow"), levels2Up), 0x0006, 0,
                kAssignedToHull);
  AddAssignment(hull, FindBasicFunction("Ramscoop"), kAllPlayers, 0, kAssignedToShip);
  AddAssignment(hull, FindBasicFunction("Boarding"), kAllPlayers & ~0x0010, 0, kAssignedToHull);
  AddAssignment(hull, FindBasicFunction("Commander"), 0x0206, 0, kAssignedToHull);
  return hull;
}

void ManyFunctions() {
  ShipListScreen(HullWithManyFunctions());
}
void Carrier() {
  ShipListScreen(FirstCarrier());
}
void FirstHull() {
  ShipListScreen(1);
}

// Fuel burn shown, priority points from the configuration, the functions one line
// lower; the cloaked hull is damaged, so its cloak is shown as failed.
void UnderPHost() {
  AllocatePHostStores();
  SetOption("fuelusageperturnfor100kt", 3);
  SetOption("fuelusageperfightfor100kt", 25);
  SetOption("minehitdamagefor100kt", 100);
  SetOption("pbpcostper100kt", 200);
  SetOption("pbpminimumcost", 400);
  SetOption("palaggressorpointsper10kt", 2);
  SetOption("palaggressorkillpointsper10kt", 10);
  SetOption("palcombataggressor", 10);
  SetOption("palrecyclingper10kt", 5);
  config.phostConfig[kBuildQueueOffset] = 3;
  std::copy_n("PBP", 3, config.phostConfig + kBuildQueueOffset + 1);
  ShipListScreen(kCloakedHull, 20);  // damaged enough for the cloak to fail
  ReleasePHostStores();
}

// Each icon at its size on the list's background, and magnified eight times.
void ClassIcons() {
  ClearScreen(1);
  constexpr int kZoom = 8;
  pen.currentFont = kListFont;
  pen.textAlignH = pen.textAlignV = 0;
  const char* names[kClassIconCount] = {"unarmed", "beams", "torpedoes", "fighter bays"};
  for (int set = kNormalIcons; set <= kHighlightedIcons; ++set) {
    const int top = 20 + set * 220;
    const uint8_t background =
        set == kNormalIcons ? kNormalIconBackground : kHighlightedIconBackground;
    for (int k = 0; k < kClassIconCount; ++k) {
      const int left = 20 + 150 * k;
      FillRect(left, top, left + 40, top + kClassIconHeight + 7, background);
      DrawClassIcon(set, k, left + 4, top + 4);
      const uint8_t* pixels = TilePixels(ClassIcon(set, k));
      for (int y = 0; y < kClassIconHeight; ++y) {
        for (int x = 0; x < kClassIconWidth; ++x) {
          const int px = left + x * kZoom, py = top + 30 + y * kZoom;
          FillRect(px, py, px + kZoom - 1, py + kZoom - 1, pixels[y * kClassIconWidth + x]);
        }
      }
      pen.drawColor = 15;
      OutTextXY(left + 48, top + 4, names[k]);
    }
  }
  pen.currentFont = kDefaultFont;
}

HULLCAT_SPECIMEN_PAGE("ship-list-many-functions", ManyFunctions);
HULLCAT_SPECIMEN_PAGE("ship-list-carrier", Carrier);
HULLCAT_SPECIMEN_PAGE("ship-list-first-hull", FirstHull);
HULLCAT_SPECIMEN_PAGE("ship-list-phost", UnderPHost);
HULLCAT_SPECIMEN_PAGE("class-icons", ClassIcons);

}  // namespace
}  // namespace hullcat::specimen
