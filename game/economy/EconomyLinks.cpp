#include "game/economy/EconomyLinks.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "game/cards/StreamingChatScreen.h"
#include "game/collection/TradeCardScreen.h"
#include "game/online/BackendLogin.h"

namespace {

struct CueLog {
  std::vector<std::string> cues;
};

// The finger as the economy reads it: a drag is recognised after 20 pixels along one axis, and each frame's
// ratio is the movement along that axis over the screen's size.
struct Finger {
  uint64_t frame = ~0ULL;
  bool pressed = false;
  bool snapping = false;
  int axis = -1;  // -1 none yet, 0 horizontal, 1 vertical
  engine::Vector2 start{};
  engine::Vector2 last{};
  float dragX = 0.0f, dragY = 0.0f, freeX = 0.0f;
  bool wentDown = false;
  bool wentUp = false;
};

Finger& ReadFinger() {
  engine::World& world = engine::World::Require();
  Finger& f = world.Static<Finger>();
  if (f.frame == world.FrameCount()) return f;
  f.frame = world.FrameCount();
  const engine::Input& input = engine::Input::Of(world);
  const engine::Screen& screen = engine::Screen::Of(world);
  const float w = static_cast<float>(std::max(1, screen.width()));
  const float h = static_cast<float>(std::max(1, screen.height()));
  const engine::Vector2 at = input.pointerPosition();
  f.wentDown = input.GetPointerDown();
  f.wentUp = input.GetPointerUp();
  f.dragX = f.dragY = f.freeX = 0.0f;
  if (input.GetPointerDown()) {
    f.pressed = true;
    f.snapping = true;
    f.axis = -1;
    f.start = f.last = at;
    return f;
  }
  if (!f.pressed) return f;
  if (f.axis < 0) {
    if (std::fabs(at.y - f.start.y) > 20.0f) f.axis = 1;
    else if (std::fabs(at.x - f.start.x) > 20.0f) f.axis = 0;
  }
  f.freeX = (at.x - f.last.x) / w;
  if (f.axis == 0) f.dragX = (at.x - f.last.x) / w;
  if (f.axis == 1) f.dragY = (at.y - f.last.y) / h;
  f.last = at;
  if (!input.GetPointer()) f.pressed = false;
  return f;
}

}  // namespace

void EconomyLinks::PlayAudio(const std::string& cue, float volume, float pitch) {
  auto& log = engine::WorldStatic<CueLog>().cues;
  if (log.size() >= 256) log.erase(log.begin());
  log.push_back(cue);
  engine::Log().debug("sound {} volume {} pitch {}", cue, volume, pitch);
}
void EconomyLinks::PlayGenericConfirm() { PlayAudio("SFX_ButtonLightTap", 0.6f); }
void EconomyLinks::PlayGenericCancel() { PlayAudio("SFX_Back", 0.6f); }
void EconomyLinks::PlayGenericMenuOpen() { PlayAudio("SFX_MenuOpen", 0.6f); }
void EconomyLinks::PlayGenericMenuClose() { PlayAudio("SFX_MenuClose", 0.6f); }
void EconomyLinks::SetEnableSound_CoinIncrease(bool) {}
void EconomyLinks::SetEnableSound_GemIncrease(bool) {}
void EconomyLinks::SetEnableSound_TamerPointIncrease(bool) {}
const std::vector<std::string>& EconomyLinks::PlayedCues() { return engine::WorldStatic<CueLog>().cues; }

bool EconomyLinks::IsPressed() { return ReadFinger().pressed; }
float EconomyLinks::DragRatioX() { return ReadFinger().dragX; }
float EconomyLinks::DragRatioY() { return ReadFinger().dragY; }
float EconomyLinks::FreeDragRatioX() { return ReadFinger().freeX; }
bool EconomyLinks::IsSnappingToFinger() {
  Finger& f = ReadFinger();
  return std::exchange(f.snapping, false);
}
float EconomyLinks::LerpSpeed() { return 5.0f; }
int EconomyLinks::TouchCount() { return engine::Input::Current().touchCount(); }
bool EconomyLinks::PointerWentDown() { return ReadFinger().wentDown; }
bool EconomyLinks::PointerWentUp() { return ReadFinger().wentUp; }

bool EconomyLinks::OpenTradeScreen(std::vector<EMonsterType>& playerMonsters,
                                   std::vector<ECardBorderType>& playerBorders, std::vector<bool>& playerFoils,
                                   std::vector<EMonsterType>& traderMonsters,
                                   std::vector<ECardBorderType>& traderBorders, std::vector<bool>& traderFoils) {
  // Only a trade screen the scene built has a face; the singleton lookup would make an empty one.
  const auto screens = engine::World::Require().FindComponents<TradeCardScreen>();
  if (screens.empty()) return false;
  TradeCardScreen* trade = screens.front();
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

void EconomyLinks::Server_ClaimDailyReward(bool isWatchAd) { BackendLogin::Server_ClaimDailyReward(isWatchAd); }
void EconomyLinks::Server_FinishWatchGemAd() { BackendLogin::Server_FinishWatchGemAd(); }
void EconomyLinks::Server_ValidateShopGoldPurchase(EShopItem item) {
  BackendLogin::Server_ValidateShopGoldPurchase(static_cast<int>(item));
}
void EconomyLinks::Server_ValidateShopPackPurchase(EShopItem item) {
  BackendLogin::Server_ValidateShopPackPurchase(static_cast<int>(item));
}
void EconomyLinks::TestConnection() { BackendLogin::TestConnectionValid(); }
bool EconomyLinks::CanClaimDailyReward() { return BackendLogin::S().m_CanClaimDailyReward; }
void EconomyLinks::SetCanClaimDailyReward(bool value) { BackendLogin::S().m_CanClaimDailyReward = value; }

void EconomyLinks::SpendVirtualCurrency(int, const std::string&) {}
