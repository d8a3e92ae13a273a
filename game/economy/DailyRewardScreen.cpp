/*
 * Runs the daily gift from the button to the paid gems. Server events show the button, OpenScreen
 * shows the panel, and either a direct press or a finished ad leads to Claim. Claim only sends the
 * request; the gems, the icon burst and the closing of the panel wait for OnClaimAnswer. The main
 * menu slider is locked while the panel is open, so each way of closing it has to unlock the
 * slider.
 */
#include "game/economy/DailyRewardScreen.h"

#include "engine/core/GameObject.h"
#include "game/core/CEventManager.h"
#include "game/core/GameInstance.h"
#include "game/core/events/CurrencyEvents.h"
#include "game/core/events/ServerEvents.h"
#include "game/economy/AdManager.h"
#include "game/economy/CurrencyParticleSpawnerManager.h"
#include "game/economy/EconomyLinks.h"
#include "game/player/CPlayerData.h"

namespace {

// Accepts null, so a scene object that was not assigned is skipped.
void Show(engine::GameObject* object, bool visible) {
  if (object != nullptr) object->SetActive(visible);
}

}  // namespace

// Both start hidden. The button appears only after RefreshButton finds a claim available.
void DailyRewardScreen::Awake() {
  Show(m_DailyRewardBtn, false);
  Show(m_ScreenGroup, false);
}

void DailyRewardScreen::OnEnable() {
  CEventManager::AddListener<CServerEvent_FinishBackendDataLoading>(this,
                                                                    &DailyRewardScreen::OnFinishBackendDataLoading);
  CEventManager::AddListener<CServerEvent_NewDayCallback>(this, &DailyRewardScreen::OnNewDay);
}

// Also removes the two listeners that are added later, by OnPressWatchAd and Claim. The claim
// answer can then no longer reach this screen, so the pending flag is cleared here instead of in
// OnClaimAnswer.
void DailyRewardScreen::OnDisable() {
  CEventManager::RemoveListener<CServerEvent_FinishBackendDataLoading>(this,
                                                                       &DailyRewardScreen::OnFinishBackendDataLoading);
  CEventManager::RemoveListener<CServerEvent_NewDayCallback>(this, &DailyRewardScreen::OnNewDay);
  CEventManager::RemoveListener<CEventPlayer_FinishedRewardAd>(this, &DailyRewardScreen::CPlayer_OnFinishedRewardAd);
  CEventManager::RemoveListener<CServerEvent_ServerClaimDailyRewardCallback>(this, &DailyRewardScreen::OnClaimAnswer);
  m_IsClaiming = false;
}

// Only ever shows the button. Hiding it is left to Awake and to a successful claim.
void DailyRewardScreen::RefreshButton() {
  if (EconomyLinks::CanClaimDailyReward() && CPlayerData::S().m_HasFinishedTutorial) Show(m_DailyRewardBtn, true);
}

void DailyRewardScreen::OnFinishBackendDataLoading(const CServerEvent_FinishBackendDataLoading&) { RefreshButton(); }
void DailyRewardScreen::OnNewDay(const CServerEvent_NewDayCallback&) { RefreshButton(); }

void DailyRewardScreen::OpenScreen() {
  // When offline or already claimed, the press does nothing: no sound, and the slider stays as it
  // was.
  if (!GameInstance::S().m_IsOnline || !EconomyLinks::CanClaimDailyReward()) return;
  EconomyLinks::PlayGenericMenuOpen();
  GameInstance::S().m_CanDragMainMenuSlider = false;
  Show(m_ScreenGroup, true);
}

void DailyRewardScreen::Claim() {
  // The server pays a day once, whatever the client sends.
  m_IsClaiming = true;
  // Listening starts before the request goes out, so an answer raised during the call itself is
  // still received.
  CEventManager::AddListener<CServerEvent_ServerClaimDailyRewardCallback>(this, &DailyRewardScreen::OnClaimAnswer);
  EconomyLinks::Server_ClaimDailyReward(true);
}

void DailyRewardScreen::OnPressClaimReward() {
  EconomyLinks::PlayGenericConfirm();
  Claim();
}

void DailyRewardScreen::OnPressWatchAd() {
  if (m_IsWatchingAd) return;
  EconomyLinks::PlayGenericConfirm();
  AdManager::ShowAd(1);
  // Asks the ad manager instead of assuming true: if no ad is running after ShowAd, the guard
  // above lets the player press again.
  m_IsWatchingAd = AdManager::IsWatchingAd();
  CEventManager::AddListener<CEventPlayer_FinishedRewardAd>(this, &DailyRewardScreen::CPlayer_OnFinishedRewardAd);
}

void DailyRewardScreen::CPlayer_OnFinishedRewardAd(const CEventPlayer_FinishedRewardAd& evt) {
  CEventManager::RemoveListener<CEventPlayer_FinishedRewardAd>(this, &DailyRewardScreen::CPlayer_OnFinishedRewardAd);
  m_IsWatchingAd = false;
  // The index matches the one passed to ShowAd, so the end of an ad with another index claims
  // nothing.
  if (evt.m_AdIndex == 1) Claim();
}

void DailyRewardScreen::OnClaimAnswer(const CServerEvent_ServerClaimDailyRewardCallback& evt) {
  CEventManager::RemoveListener<CServerEvent_ServerClaimDailyRewardCallback>(this, &DailyRewardScreen::OnClaimAnswer);
  m_IsClaiming = false;
  // On failure the panel and the button stay as they are and the claim flag stays set, so the
  // player can try again.
  if (!evt.m_IsSuccess) {
    EconomyLinks::TestConnection();
    return;
  }
  // From here OpenScreen and RefreshButton refuse until the flag is set again.
  EconomyLinks::SetCanClaimDailyReward(false);
  Show(m_DailyRewardBtn, false);
  // StartSpawn without a callback raises this flag again for its second, so the reset lasts only
  // when no burst is made, such as for an amount of 0.
  GameInstance::S().m_StopCoinGemTextLerp = false;
  // The event carries the whole amount and the burst runs without a callback, so the icons are
  // only for show. For 5 gems the event adds 5 and the icons add none; with a callback they would
  // add 5 more.
  CEventManager::Queue<CEventPlayer_AddGem>(evt.m_GemAmount, false);
  CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gem, evt.m_GemAmount, false, true);
  GameInstance::S().m_CanDragMainMenuSlider = true;
  Show(m_ScreenGroup, false);
}

// Does not cancel a pending claim: the listener stays, so an answer that comes later still pays
// the gems.
void DailyRewardScreen::CloseScreen() {
  EconomyLinks::PlayGenericConfirm();
  GameInstance::S().m_CanDragMainMenuSlider = true;
  Show(m_ScreenGroup, false);
}
