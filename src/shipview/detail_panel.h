// The detail panel of the ship list screen: the labels, drawn once with the screen,
// and the values of the selected hull, drawn again whenever the list cursor moves.
// Every value is a text field that clears what the previous hull left.
#pragma once

#include "hullfunc/function_queries.h"
#include "shiplist/ship_list.h"

namespace hullcat {

// The frame around the hull picture is (292, 54)-(398, 148).
constexpr int kDetailPictureX = 293;
constexpr int kDetailPictureY = 55;
constexpr int kDetailPictureRight = 397;
constexpr int kDetailPictureBottom = 147;
constexpr uint8_t kPanelColor = 1;

// `detailPanel = {}`: no race can build anything.
struct DetailPanelState {
  // The players whose truehull rows hold the hull last drawn; [1..11].
  bool raceCanBuild[kPlayerCount + 1] = {};
};

extern DetailPanelState detailPanel;

void DrawShipDetailLabels();

// Draws every value for the description's hull and sets raceCanBuild. Keeps the
// viewport; leaves font 0 and no text background. Gives whether the screen's
// function button is to be on: the hull has a function line, or the store holds
// universal functions (which every hull has).
bool DrawShipDetails(const ShipDescription& ship);

// DrawShipDetails for the hull as the list shows it (DescribeHull).
bool ShowShipDetails(int hull);

// detailPanel = {}.
void ResetDetailPanel();

}  // namespace hullcat
