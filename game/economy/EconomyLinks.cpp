/*
 * Forwards calls from the shop economy to the sound, touch, chat, trade and backend services, so
 * callers need none of their headers. Almost nothing is kept here: the one piece of state is a log
 * of requested sound cues, which EconomyDump reads. Pointer values and the daily claim flag are
 * read from their owners on each call and never cached.
 */
#include "game/economy/EconomyLinks.h"

#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "game/cards/StreamingChatScreen.h"
#include "game/collection/TradeCardScreen.h"
#include "game/online/BackendLogin.h"
#include "game/services/SoundManager.h"
#include "game/services/TouchManager.h"

namespace {

// A type of its own, because WorldStatic finds the log by type; Remember and PlayedCues must name
// the same one to share it.
struct CueLog {
  std::vector<std::string> cues;
};

void Remember(const std::string& cue) {
  auto& log = engine::WorldStatic<CueLog>().cues;
  // Makes room before adding, so the log never exceeds 256: a full log drops its oldest cue to
  // 255, then the new one brings it back to 256.
  if (log.size() >= 256) log.erase(log.begin());
  log.push_back(cue);
}

}  // namespace

void EconomyLinks::PlayAudio(const std::string& cue, float volume, float pitch) {
  // The cue is logged before the sound manager is asked, so the log shows what was requested, not
  // what was heard. Volume and pitch are not recorded.
  Remember(cue);
  SoundManager::PlayAudio(cue, volume, pitch);
}
void EconomyLinks::PlayGenericConfirm() {
  // The generic sounds have no cue argument, so a fixed name stands in for them in the log.
  // Renaming it changes what the dump prints.
  Remember("GenericConfirm");
  SoundManager::GenericConfirm();
}
void EconomyLinks::PlayGenericCancel() {
  Remember("GenericCancel");
  SoundManager::GenericCancel();
}
void EconomyLinks::PlayGenericMenuOpen() {
  Remember("GenericMenuOpen");
  SoundManager::GenericMenuOpen();
}
void EconomyLinks::PlayGenericMenuClose() {
  Remember("GenericMenuClose");
  SoundManager::GenericMenuClose();
}
// These three switches go straight to the sound manager and leave no entry in the cue log.
void EconomyLinks::SetEnableSound_CoinIncrease(bool enable) { SoundManager::SetEnableSound_CoinIncrease(enable); }
void EconomyLinks::SetEnableSound_GemIncrease(bool enable) { SoundManager::SetEnableSound_GemIncrease(enable); }
void EconomyLinks::SetEnableSound_TamerPointIncrease(bool enable) {
  SoundManager::SetEnableSound_TamerPointIncrease(enable);
}
// Returns the live log, not a copy. A later cue can move or erase its elements, so iterators and
// element references must not be kept across a Play call.
const std::vector<std::string>& EconomyLinks::PlayedCues() { return engine::WorldStatic<CueLog>().cues; }

bool EconomyLinks::IsPressed() { return TouchManager::Get().m_IsPressed; }
float EconomyLinks::DragRatioX() { return TouchManager::Get().m_DragRatioX; }
float EconomyLinks::DragRatioY() { return TouchManager::Get().m_DragRatioY; }
float EconomyLinks::FreeDragRatioX() { return TouchManager::Get().m_FreeDragRatioX; }
bool EconomyLinks::IsSnappingToFinger() { return TouchManager::Get().IsSnappingToFinger(); }
float EconomyLinks::LerpSpeed() { return TouchManager::Get().m_LerpSpeed; }
// The touch count and the two pointer edges come straight from the engine's input, not from
// TouchManager like the calls above.
int EconomyLinks::TouchCount() { return engine::Input::Current().touchCount(); }
bool EconomyLinks::PointerWentDown() { return engine::Input::Current().GetPointerDown(); }
bool EconomyLinks::PointerWentUp() { return engine::Input::Current().GetPointerUp(); }

bool EconomyLinks::OpenTradeScreen(std::vector<EMonsterType>& playerMonsters,
                                   std::vector<ECardBorderType>& playerBorders, std::vector<bool>& playerFoils,
                                   std::vector<EMonsterType>& traderMonsters,
                                   std::vector<ECardBorderType>& traderBorders, std::vector<bool>& traderFoils) {
  // Only a trade screen the scene built has a face; the singleton lookup would make an empty one.
  const auto screens = engine::World::Require().FindComponents<TradeCardScreen>();
  // Without a trade screen nothing has been handed over, so the caller must check the result and
  // carry on without a trade.
  if (screens.empty()) return false;
  TradeCardScreen* trade = screens.front();
  // Both sides are set before the screen opens. In each group the three lists describe the same
  // cards by index. They are passed on by reference, so the caller must keep them alive while the
  // screen uses them.
  trade->SetPlayerCardData(playerMonsters, playerBorders, playerFoils);
  trade->SetTraderCardData(traderMonsters, traderBorders, traderFoils);
  trade->OpenScreen();
  return true;
}

void EconomyLinks::ChatOnOpeningPack() { StreamingChatScreen::OnOpeningPack(); }
void EconomyLinks::ChatOnGetFoil() { StreamingChatScreen::OnGetFoil(); }
void EconomyLinks::ChatOnGetCertainBorder(ECardBorderType border) { StreamingChatScreen::OnGetCertainBorder(border); }
void EconomyLinks::ChatOnFinishPull(int packTypeIndex, int totalFame) {
  StreamingChatScreen::OnFinishPull(packTypeIndex, totalFame);
}
void EconomyLinks::ChatOnCloseOpenPackScreen() { StreamingChatScreen::OnCloseOpenPackScreen(); }

// The server calls return nothing: success or failure reaches the caller only as a later event, as
// in DailyRewardScreen::Claim.
void EconomyLinks::Server_ClaimDailyReward(bool isWatchAd) { BackendLogin::Server_ClaimDailyReward(isWatchAd); }
void EconomyLinks::Server_FinishWatchGemAd() { BackendLogin::Server_FinishWatchGemAd(); }
void EconomyLinks::Server_ValidateShopGoldPurchase(EShopItem item) {
  // The enum's number is what goes out, so Gold1 is sent as 6. Reordering the enum is harmless,
  // renumbering it is not.
  BackendLogin::Server_ValidateShopGoldPurchase(static_cast<int>(item));
}
void EconomyLinks::Server_ValidateShopPackPurchase(EShopItem item) {
  BackendLogin::Server_ValidateShopPackPurchase(static_cast<int>(item));
}
void EconomyLinks::TestConnection() { BackendLogin::TestConnectionValid(); }
bool EconomyLinks::CanClaimDailyReward() { return BackendLogin::S().m_CanClaimDailyReward; }
// Changes only the flag that BackendLogin holds on this side; it sends nothing to the server.
void EconomyLinks::SetCanClaimDailyReward(bool value) { BackendLogin::S().m_CanClaimDailyReward = value; }

void EconomyLinks::SpendVirtualCurrency(int, const std::string&) {}
