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

// Called by DrawShipDetails to enable or disable the screen's function button: on
// when the hull has a function line or the store holds universal functions. The ship
// list screen installs it; none is called while it is nullptr.
using FunctionButtonHook = void (*)(bool enabled);

// `detailPanel = {}`: no race can build anything, no hook.
struct DetailPanelState {
  // The players whose truehull rows hold the hull last drawn; [1..11].
  bool raceCanBuild[kPlayerCount + 1] = {};
  FunctionButtonHook functionButtonHook = nullptr;
};

extern DetailPanelState detailPanel;

void DrawShipDetailLabels();

// Draws every value for the description's hull, sets raceCanBuild and calls the
// function button hook. Keeps the viewport; leaves font 0 and no text background.
void DrawShipDetails(const ShipDescription& ship);

// DrawShipDetails for the hull as the list shows it (DescribeHull).
void ShowShipDetails(int hull);

// detailPanel = {}.
void ResetDetailPanel();

}  // namespace hullcat
