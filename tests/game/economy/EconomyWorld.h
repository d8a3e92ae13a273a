#pragma once

#include "engine/core/GameObject.h"
#include "game/core/CEventManager.h"
#include "game/core/GameInstance.h"
#include "game/economy/ShopGameMode.h"
#include "game/player/CPlayerData.h"
#include "tests/game/cards/CardsWorld.h"

// A game world with the catalogue, the shared flags, an empty collection, the tutorial done, and a shop whose
// economy has started (the local save counts as loaded).
class EconomyWorld : public CardsWorld {
 public:
  explicit EconomyWorld(uint64_t seed = 1) : CardsWorld(seed) {
    GameInstance::Instance();
    Frame();  // the start-up events of a new player (its coins) are delivered before a test sets its own
    auto& p = CPlayerData::S();
    p.m_CardCollectedList.assign(CPlayerData::kCollectionSize, 0);
    p.m_HasFinishedTutorial = true;
    p.m_CoinValue = BigNumberValue();
  }

  ShopGameMode& StartShop() {
    ShopGameMode& shop = world.CreateObject("Shop").AddComponent<ShopGameMode>();
    Frame();
    CEventManager::Queue<CEventPlayer_GameDataFinishLoaded>();
    Frame();
    return shop;
  }

  static void SetCoins(float coins) { CPlayerData::S().m_CoinValue = BigNumberValue(ENumberNotation::None, coins); }
  static float Coins() { return CPlayerData::S().m_CoinValue.value; }
};
