/*
 * Grants free powerups and controls when their buttons are visible. The Open methods, and a
 * finished reward ad, lead to GivePowerup, where index 2 is gems, 3 coins, and 4 and 5 the two
 * foil boosts. GivePowerup queues a close event that this same component listens for, and its
 * handler starts the pause that hides the button and shows it again later. The first pauses start
 * once backend data has loaded and the tutorial is finished; with the tutorial unfinished, the
 * buttons are hidden instead.
 */
#include "game/economy/WatchAdScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/CEventManager.h"
#include "game/core/GameInstance.h"
#include "game/core/events/CurrencyEvents.h"
#include "game/core/events/ServerEvents.h"
#include "game/economy/CurrencyParticleSpawnerManager.h"
#include "game/economy/EconomyLinks.h"
#include "game/economy/ShopGameMode.h"
#include "game/player/CPlayerData.h"

namespace {

void Show(engine::GameObject* object, bool visible) {
  if (object != nullptr) object->SetActive(visible);
}

}  // namespace

void WatchAdScreen::OnEnable() {
  CEventManager::AddListener<CEventPlayer_FinishedRewardAd>(this, &WatchAdScreen::CPlayer_OnFinishedRewardAd);
  CEventManager::AddListener<CServerEvent_FinishBackendDataLoading>(this, &WatchAdScreen::OnFinishBackendDataLoading);
  CEventManager::AddListener<CEventPlayer_FinishHideLoadingScreen>(this,
                                                                   &WatchAdScreen::CPlayer_OnFinishHideLoadingScreen);
  CEventManager::AddListener<CEventPlayer_CloseWatchAdScreen>(this, &WatchAdScreen::CPlayer_OnCloseWatchAdScreen);
  CEventManager::AddListener<CEventPlayer_TutorialFinished>(this, &WatchAdScreen::CPlayer_OnTutorialFinished);
}

void WatchAdScreen::OnDisable() {
  CEventManager::RemoveListener<CEventPlayer_FinishedRewardAd>(this, &WatchAdScreen::CPlayer_OnFinishedRewardAd);
  CEventManager::RemoveListener<CServerEvent_FinishBackendDataLoading>(this,
                                                                       &WatchAdScreen::OnFinishBackendDataLoading);
  CEventManager::RemoveListener<CEventPlayer_FinishHideLoadingScreen>(
      this, &WatchAdScreen::CPlayer_OnFinishHideLoadingScreen);
  CEventManager::RemoveListener<CEventPlayer_CloseWatchAdScreen>(this, &WatchAdScreen::CPlayer_OnCloseWatchAdScreen);
  CEventManager::RemoveListener<CEventPlayer_TutorialFinished>(this, &WatchAdScreen::CPlayer_OnTutorialFinished);
  // Added by GivePowerup rather than OnEnable, so a gem request still waiting when the component
  // is disabled leaves no listener behind.
  CEventManager::RemoveListener<CServerEvent_ValidateGemPurchaseCallback>(this, &WatchAdScreen::OnGemAnswer);
}

void WatchAdScreen::GivePowerup(int index) {
  // Index 0 gets no further than this event and the sound, and the event's handler ignores it
  // because only 2 to 5 start a pause.
  CEventManager::Queue<CEventPlayer_CloseWatchAdScreen>(index);
  EconomyLinks::PlayAudio("SFX_LevelUp", 1.0f);
  switch (index) {
    case 2:
      // Listens before asking, and only for this request; OnGemAnswer removes the listener again.
      CEventManager::AddListener<CServerEvent_ValidateGemPurchaseCallback>(this, &WatchAdScreen::OnGemAnswer);
      EconomyLinks::Server_FinishWatchGemAd();
      break;
    case 3:
      CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gold, 100, false, true);
      // Pays the amount as it stands, which is why OpenMoneyBoostScreen fills it in before
      // calling.
      CEventManager::Queue<CEventPlayer_AddCoin>(m_MoneyBoostGainAmount, false);
      break;
    case 4:
      ShopGameMode::SetFoilChanceBoost(10, 60.0f);
      break;
    case 5:
      ShopGameMode::SetFoilChanceBoost(30, 30.0f);
      break;
    default:
      break;
  }
}

void WatchAdScreen::OnGemAnswer(const CServerEvent_ValidateGemPurchaseCallback& evt) {
  // Removed before the outcome is checked, so a failed answer ends the wait too, and one request
  // pays at most once.
  CEventManager::RemoveListener<CServerEvent_ValidateGemPurchaseCallback>(this, &WatchAdScreen::OnGemAnswer);
  if (!evt.m_IsSuccess || !evt.m_PurchaseSuccess) return;
  CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gem, evt.m_Cost, false, true);
  CEventManager::Queue<CEventPlayer_AddGem>(evt.m_Cost, false);
}

void WatchAdScreen::OpenMoneyBoostScreen() {
  // Recomputed on each press: earnings of 100 a minute pay 100 × 20 = 2000 coins.
  m_MoneyBoostGainAmount = ShopGameMode::GetEarningPerMinute();
  m_MoneyBoostGainAmount.MultiplyValue(20.0f);
  GivePowerup(3);
}
void WatchAdScreen::OpenGemBoostScreen() { GivePowerup(2); }
void WatchAdScreen::OpenIncreaseFoilChance1Screen() { GivePowerup(4); }
void WatchAdScreen::OpenIncreaseFoilChance2Screen() { GivePowerup(5); }
void WatchAdScreen::OpenScreen() { GivePowerup(0); }

void WatchAdScreen::CloseScreen() {
  GameInstance::S().m_CanDragMainMenuSlider = true;
  Show(m_ScreenGroup, false);
}

void WatchAdScreen::CPlayer_OnFinishedRewardAd(const CEventPlayer_FinishedRewardAd& evt) {
  m_IsWatchingAd = false;
  Show(m_ScreenGroup, false);
  GameInstance::S().m_CanDragMainMenuSlider = true;
  GivePowerup(evt.m_AdIndex);
}

void WatchAdScreen::HideAllButtons() {
  Show(m_WatchAdBtn_Money, false);
  Show(m_WatchAdBtn_Gem, false);
  Show(m_WatchAdBtn_Foil1, false);
  Show(m_WatchAdBtn_Foil2, false);
}

void WatchAdScreen::HideAdButton(int adIndex) {
  switch (adIndex) {
    case 2:
      Show(m_WatchAdBtn_Gem, false);
      break;
    case 3:
      Show(m_WatchAdBtn_Money, false);
      break;
    // The two foil boosts share one slot, so either index hides both buttons.
    case 4:
    case 5:
      Show(m_WatchAdBtn_Foil1, false);
      Show(m_WatchAdBtn_Foil2, false);
      break;
    default:
      break;
  }
}

void WatchAdScreen::StartPause(int adIndex) {
  HideAdButton(adIndex);
  switch (adIndex) {
    case 2:
      After(kGemPause, [this] { Show(m_WatchAdBtn_Gem, true); });
      break;
    case 3:
      After(kMoneyPause, [this] { Show(m_WatchAdBtn_Money, true); });
      break;
    case 4:
    case 5:
      // The draw happens when the pause ends. Both buttons were hidden at its start, and this
      // brings back just one of them.
      After(kFoilPause, [this] {
        // Foil boost 1 comes back eleven times in twelve, the stronger one once.
        const bool second = world().Rng().Range(0, 12) == 0;
        Show(second ? m_WatchAdBtn_Foil2 : m_WatchAdBtn_Foil1, true);
      });
      break;
    default:
      break;
  }
}

void WatchAdScreen::StartAllPauses() {
  StartPause(2);
  StartPause(3);
  // One call covers both foil buttons; adding index 5 would start a second timer that could bring
  // back the other button as well.
  StartPause(4);
}

void WatchAdScreen::OnFinishBackendDataLoading(const CServerEvent_FinishBackendDataLoading&) {
  m_HasInit = true;
  if (CPlayerData::S().m_HasFinishedTutorial)
    StartAllPauses();
  else
    HideAllButtons();
}

void WatchAdScreen::CPlayer_OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen&) {
  // Once data has loaded the pauses decide what is visible, so the buttons are left alone here.
  if (!m_HasInit) HideAllButtons();
}

void WatchAdScreen::CPlayer_OnCloseWatchAdScreen(const CEventPlayer_CloseWatchAdScreen& evt) {
  if (evt.m_AdIndex >= 2 && evt.m_AdIndex <= 5) StartPause(evt.m_AdIndex);
}

void WatchAdScreen::CPlayer_OnTutorialFinished(const CEventPlayer_TutorialFinished&) {
  if (CPlayerData::S().m_HasFinishedTutorial) StartAllPauses();
}
