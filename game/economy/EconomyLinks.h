#pragma once

#include <string>
#include <vector>

#include "game/cards/ECardBorderType.h"
#include "game/cards/EMonsterType.h"
#include "game/economy/EShopItem.h"

// The one place where the shop economy and the reveal reach services that other areas of the game own: the
// sound cues, the finger, the livestream chat, the server functions and the analytics report. Each call
// forwards to its owner's service; where that service is not in the game yet the call does the least that is
// still true (a server call while nobody is signed in sends nothing and no answer follows).
class EconomyLinks {
 public:
  // ---- sound
  static void PlayAudio(const std::string& cue, float volume = 1.0f, float pitch = 1.0f);
  static void PlayGenericConfirm();
  static void PlayGenericCancel();
  static void PlayGenericMenuOpen();
  static void PlayGenericMenuClose();
  static void SetEnableSound_CoinIncrease(bool enable);
  static void SetEnableSound_GemIncrease(bool enable);
  static void SetEnableSound_TamerPointIncrease(bool enable);
  // The cues asked for in this world, oldest first (at most the last 256), for the dump and the tests.
  static const std::vector<std::string>& PlayedCues();

  // ---- the finger, read once per frame from the pointer
  static bool IsPressed();
  static float DragRatioX();
  static float DragRatioY();
  static float FreeDragRatioX();
  static bool IsSnappingToFinger();  // true once per press
  static float LerpSpeed();
  static int TouchCount();
  static bool PointerWentDown();
  static bool PointerWentUp();

  // ---- livestream chat
  static void ChatOnOpeningPack();
  static void ChatOnGetFoil();
  static void ChatOnGetCertainBorder(ECardBorderType border);
  static void ChatOnFinishPull(int packTypeIndex, int totalFame);
  static void ChatOnCloseOpenPackScreen();

  // ---- card trade: hands the pack's cards and the trader's to the trade screen and opens it; false when the
  // game has no trade screen.
  // The trade screen keeps the lists it is given, so they are the caller's own.
  static bool OpenTradeScreen(std::vector<EMonsterType>& playerMonsters, std::vector<ECardBorderType>& playerBorders,
                              std::vector<bool>& playerFoils, std::vector<EMonsterType>& traderMonsters,
                              std::vector<ECardBorderType>& traderBorders, std::vector<bool>& traderFoils);

  // ---- server functions; answers arrive as server events
  static void Server_ClaimDailyReward(bool isWatchAd);
  static void Server_FinishWatchGemAd();
  static void Server_ValidateShopGoldPurchase(EShopItem item);
  static void Server_ValidateShopPackPurchase(EShopItem item);
  static void TestConnection();
  static bool CanClaimDailyReward();
  static void SetCanClaimDailyReward(bool value);

  // ---- analytics
  static void SpendVirtualCurrency(int gems, const std::string& itemName);
};
