#pragma once

#include "tools/artgen/lib/Canvas.h"

namespace artgen {

// The loading, connection and server overlays.
Canvas DrawLoadingBackground();
Canvas DrawOnlineLogo();
Canvas DrawLoadingBarFrame();
Canvas DrawLoadingBarFill();
Canvas DrawNoConnectionIcon();
Canvas DrawServerSpinner();
// The season screens.
Canvas DrawLeaderboardBoard();
Canvas DrawLeaderboardRow(bool isPlayer);
Canvas DrawRankBadge(int badge);  // 0 gold, 1 silver, 2 bronze, 3 places 4-10, 4 places 11-100
Canvas DrawTrophy();


}  // namespace artgen
