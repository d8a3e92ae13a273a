#pragma once

#include <string>

#include "tools/artgen/lib/Canvas.h"

namespace artgen {

inline constexpr int kEconomyPanelSize = 256;    // nine-slice panels: corners stay, the middle stretches
inline constexpr int kEconomyTagWidth = 240;
inline constexpr int kEconomyTagHeight = 96;
inline constexpr int kEconomyBarWidth = 300;
inline constexpr int kEconomyBarHeight = 96;
inline constexpr int kEconomyBoostSize = 160;
inline constexpr int kEconomyOutlineWidth = 360;
inline constexpr int kEconomyOutlineHeight = 520;

// A cream card-table panel with a wooden rim, for report and confirmation panels.
Canvas DrawEconomyPanel();
// A dark translucent panel for the top bar and the gem shop list.
Canvas DrawEconomyDarkPanel();
// A price tag hung under a pack on the shelf.
Canvas DrawEconomyPriceTag();
// The pill behind each top-bar counter.
Canvas DrawEconomyCounterBar();
// The golden outline that glows around the selected pack.
Canvas DrawEconomyPackOutline();
// Round side buttons of the free boosts ("money", "gem", "foil", "foil2", "daily").
Canvas DrawEconomyBoostButton(const std::string& kind);
// The ring that pops where the finger taps.
Canvas DrawEconomyTapRing();
// A heap of coins for the offline report and the coin packs of the gem shop.
Canvas DrawEconomyCoinPile(int size);
// A title ribbon across the top of a panel.
Canvas DrawEconomyRibbon();
// A soft rainbow aura shown while a foil boost runs.
Canvas DrawEconomyFoilAura();

}  // namespace artgen
