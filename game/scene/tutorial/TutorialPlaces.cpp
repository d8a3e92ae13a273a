#include "game/scene/tutorial/TutorialPlaces.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/collection/CollectionScreen.h"
#include "game/economy/DailyRewardScreen.h"
#include "game/online/StartPlayerNameScreen.h"

TutorialSceneLinks FindTutorialLinks(engine::World& world) {
  TutorialSceneLinks links;
  // The names the steps use (content/tutorial/tutorial.json) and where those things are in the scene.
  static const std::pair<const char*, const char*> kPlaces[] = {
      {"shelfPack", "Canvas/Shop/ShelfPacks/Pack0/Pack"},
      {"buyButton", "EconomyCanvas/BuyPanel/BuyButton"},
      {"coinCounter", "EconomyCanvas/TopBar/CoinBar"},
      {"gemCounter", "EconomyCanvas/TopBar/GemBar"},
      {"gemShopButton", "EconomyCanvas/GemShopButton"},
      {"takeCardsButton", "RevealCanvas/UI/Continue/TakeButton"},
      {"tradeButton", "RevealCanvas/UI/Continue/TradeButton"},
      {"bottomBar", "MenuCanvas/MainMenu/BottomBar"},
      {"tradeResult", "TradeCanvas/TradeCard/Result"},
  };
  for (const auto& [name, path] : kPlaces)
    if (world.Find(path) != nullptr) links.places.emplace(name, path);
  if (const auto screens = world.FindComponents<StartPlayerNameScreen>(); !screens.empty()) {
    StartPlayerNameScreen* screen = screens.front();
    links.openNameScreen = [screen] { screen->OpenScreen(); };
  }
  for (CollectionScreen* album : world.FindComponents<CollectionScreen>()) {
    if (album->m_IsDimensionCollection) continue;  // the champion album is not the one the tutorial shows
    links.screens["album"] = {[album] { return album->m_IsScreenOpen; }, [album] { album->OpenScreen(); }};
    break;
  }
  // The daily gift's own button waits for the tutorial's end, so its step opens the panel itself; the panel stays
  // shut when there is nothing to claim (offline, or claimed already today).
  if (const auto daily = world.FindComponents<DailyRewardScreen>(); !daily.empty()) {
    DailyRewardScreen* screen = daily.front();
    links.screens["dailyReward"] = {
        [screen] { return screen->m_ScreenGroup != nullptr && screen->m_ScreenGroup->activeSelf(); },
        [screen] { screen->OpenScreen(); }};
  }
  return links;
}
