#pragma once

#include <vector>

#include "tools/artgen/lib/SpriteSet.h"

namespace artgen {

// The album books and their pages, the trade table with its good-deal bar and needle, the trader's speech
// bubble and the income arrows, the livestream chat box and its badges, and the tray of the granted-pack grid.
void AppendCollectionSprites(std::vector<SpriteJob>& jobs);

Canvas DrawAlbumBook(bool champion);
Canvas DrawAlbumPage(bool champion);
Canvas DrawTradeTable();
Canvas DrawDealBar();
Canvas DrawDealNeedle();
Canvas DrawSpeechBubble();
Canvas DrawIncomeArrow(bool up);
Canvas DrawChatBox();
Canvas DrawChatBadge(int kind);  // 0 live, 1 verified, 2 viewers
Canvas DrawGrantTray();
Canvas DrawStarSpark();
Canvas DrawSoftGlow();

}  // namespace artgen
