/*
 * Keeps touch off while the backend loads, draws the progress and then hands control back to the
 * game. Update eases the bar towards the share of finished loading steps, and RunStallFiller adds
 * small false progress when that share stands still. Hide runs once the data is in, the real fill
 * is nearly complete and the minimum time has passed, or when the maximum wait runs out.
 * CEventPlayer_FinishHideLoadingScreen is queued one second after Hide, or at once when loading is
 * skipped.
 */
#include "game/screens/LoadingScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/ui/Animation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CEventManager.h"
#include "game/core/CGameManager.h"
#include "game/core/GameInstance.h"
#include "game/core/Localize.h"
#include "game/online/BackendLogin.h"
#include "game/player/CPlayerData.h"
#include "game/services/GameAnalytic.h"
#include "game/services/TouchManager.h"

namespace {

// The false progress stops at this fill, so the last part of the bar is left to real loading.
constexpr float kStallCeiling = 0.95f;
constexpr float kRestartPenaltySeconds = 12.0f;

// Rounds to the nearest whole percent: 0.874 gives "87%".
std::string PercentText(float fill) { return std::to_string(static_cast<int>(std::nearbyint(fill * 100.0f))) + "%"; }

}  // namespace

void LoadingScreen::Start() {
  // No finger reaches the game while it loads behind this screen.
  TouchManager::Get().m_IsEnabled = false;
  if (world().ActiveSceneName() == "Start") CPlayerData::S().m_CurrentLevelName = ELevelName::Start;
  if (m_ScreenGrp != nullptr) m_ScreenGrp->SetActive(!m_SkipLoading);
  if (world().App().IsMobile()) m_MaxWaitTime = 300.0f;
  // Each counted reset shortens the wait, so repeated failures are given up on sooner. From 30 s,
  // two resets leave 6 s; three would give -6 s, which becomes 3 s. The mobile value has to be set
  // before this.
  m_MaxWaitTime -= static_cast<float>(GameInstance::S().m_NoInternetResetCountTotal) * kRestartPenaltySeconds;
  if (m_MaxWaitTime <= 0.0f) m_MaxWaitTime = 3.0f;
}

void LoadingScreen::OnEnable() {
  CEventManager::AddListener(this, &LoadingScreen::OnChangeScene);
  CEventManager::AddListener(this, &LoadingScreen::OnFinishBackendDataLoading);
  CEventManager::AddListener(this, &LoadingScreen::OnGameVersionNotLatest);
  CEventManager::AddListener(this, &LoadingScreen::OnShowMaintenanceBreak);
}

void LoadingScreen::OnDisable() {
  CEventManager::RemoveListener(this, &LoadingScreen::OnChangeScene);
  CEventManager::RemoveListener(this, &LoadingScreen::OnFinishBackendDataLoading);
  CEventManager::RemoveListener(this, &LoadingScreen::OnGameVersionNotLatest);
  CEventManager::RemoveListener(this, &LoadingScreen::OnShowMaintenanceBreak);
}

float LoadingScreen::BarFill() const { return m_CurrentFillAmount + m_FakeBufferFillAmount; }

void LoadingScreen::Update() {
  if (!GameInstance::S().m_CanStartLoadingScreen || m_DisabledScreen) return;
  if (m_SkipLoading) {
    // Nothing to wait for and nothing shown: the game goes on at once.
    m_DisabledScreen = true;
    TouchManager::Get().m_IsEnabled = true;
    GameInstance::S().m_LastLoadingBarFillAmount = 1.0f;
    CEventManager::Queue<CEventPlayer_FinishHideLoadingScreen>();
    return;
  }
  const float dt = world().DeltaTime();
  m_Timer += dt;
  // Giving up still goes through Hide, so the game continues even though the data never finished.
  // The fill is reported first because Hide sets the bar to full.
  if (m_Timer >= m_MaxWaitTime) {
    GameAnalytic::LoadingFailed(static_cast<int>(std::nearbyint(BarFill() * 100.0f)));
    engine::Log().warn("Loading problem");
    Hide();
    return;
  }
  const auto& backend = BackendLogin::S();
  // The casts keep the fraction: 3 of 12 steps give 0.25, where integer division would give 0.
  m_TargetFillAmount = static_cast<float>(backend.m_LoadingSuccessCount) / static_cast<float>(backend.m_LoadingSuccessMaxCount);
  if (backend.m_FinishedAllDataLoading) m_TargetFillAmount = 1.0f;
  // Closes a share of the gap each frame, 10% at a frame time of 0.02 s. The fill nears its target
  // ever more slowly, which is why the check for hiding accepts 0.999.
  m_CurrentFillAmount += (m_TargetFillAmount - m_CurrentFillAmount) * std::clamp(dt * 5.0f, 0.0f, 1.0f);
  RunStallFiller(dt);
  if (m_LoadingBar != nullptr) m_LoadingBar->SetFillAmount(BarFill());
  if (m_PercentText != nullptr) m_PercentText->SetText(PercentText(BarFill()));
  // Tests the real fill, not BarFill, so false progress cannot end the loading.
  if (m_FinishLoading && m_CurrentFillAmount >= 0.999f && m_Timer >= m_MinWaitTime) Hide();
}

// Works only while the real fill is unchanged from the last frame. After 2.5 s at first, then
// after random pauses of 0.01 to 2 s, it adds a nudge: 0.004 at a frame time of 0.02 s.
void LoadingScreen::RunStallFiller(float dt) {
  if (m_CurrentFillAmount == m_LastFillAmount) {
    m_FakeBufferTimer += dt;
  } else {
    m_FakeBufferTimer = 0.0f;
    m_LastFillAmount = m_CurrentFillAmount;
  }
  if (m_FakeBufferTimer > m_FakeBufferTime) {
    m_FakeBufferTime = world().Rng().Range(0.01f, 2.0f);
    m_FakeBufferTimer = 0.0f;
    if (m_TargetFillAmount > 0.2f && BarFill() < kStallCeiling) m_FakeBufferFillAmount += dt * 0.2f;
  }
  // Gives back false progress as the real fill catches up. Fill 0.90 plus filler 0.08 is 0.03 over
  // the ceiling, so the filler drops to 0.05 and the bar shows 95%.
  if (m_FakeBufferFillAmount > 0.0f && BarFill() > kStallCeiling)
    m_FakeBufferFillAmount = std::max(0.0f, m_FakeBufferFillAmount - (BarFill() - kStallCeiling));
}

void LoadingScreen::Hide() {
  GameInstance::S().m_LastLoadingBarFillAmount = 1.0f;
  if (m_LoadingBar != nullptr) m_LoadingBar->SetFillAmount(1.0f);
  if (m_PercentText != nullptr) m_PercentText->SetText("100%");
  m_DisabledScreen = true;
  // Touch is back on as the fade begins: the game under it takes taps at once.
  TouchManager::Get().m_IsEnabled = true;
  if (m_CanvasGroup != nullptr) m_CanvasGroup->SetBlocksRaycasts(false);
  if (m_Anim != nullptr) m_Anim->Play("Loading_FadeOut");
  // Marks the delayed step as wanted. OnChangeScene clears the mark, so a scene change during the
  // fade keeps the screen from being switched off under the new load.
  m_HidePending = true;
  After(1.0f, [this] {
    if (!m_HidePending) return;
    m_HidePending = false;
    engine::Log().info("Loading screen shown for {} s", m_Timer);
    GameAnalytic::LogLoadingWaitTime(m_Timer);
    CEventManager::Queue<CEventPlayer_FinishHideLoadingScreen>();
    if (m_ScreenGrp != nullptr) m_ScreenGrp->SetActive(false);
  });
}

void LoadingScreen::OnFinishBackendDataLoading(const CServerEvent_FinishBackendDataLoading&) {
  if (m_FinishLoading) return;
  m_FinishLoading = true;
  // Restarting the clock makes m_MinWaitTime, and also m_MaxWaitTime, count from the arrival of
  // the data. The check above keeps a repeated event from prolonging the wait.
  m_Timer = 0.0f;
  if (m_PlayerIdText != nullptr) {
    const CGameManager* gm = CGameManager::S().m_Instance;
    const bool cheat = gm != nullptr && gm->IsDeveloperCheatMode();
    m_PlayerIdText->SetText("#" + BackendLogin::PlayerBackendID() + (cheat ? "CT" : ""));
  }
}

void LoadingScreen::OnChangeScene(const CEventPlayer_ChangeScene&) {
  // Still up and not fading out (a restart while it loads): fading in again from clear would flash the shop.
  const bool alreadyShown = m_ScreenGrp != nullptr && m_ScreenGrp->activeSelf() && !m_DisabledScreen;
  m_HidePending = false;
  if (m_ScreenGrp != nullptr) m_ScreenGrp->SetActive(true);
  if (m_CanvasGroup != nullptr) m_CanvasGroup->SetBlocksRaycasts(true);
  if (m_Anim != nullptr && !alreadyShown) m_Anim->Play("Loading_FadeIn");
}

void LoadingScreen::OnGameVersionNotLatest(const CEventUI_GameVersionNotLatest& evt) {
  // Stops Update, so neither finished loading nor the maximum wait can hide the screen from here
  // on.
  m_DisabledScreen = true;
  if (m_CurrentVersionText != nullptr) m_CurrentVersionText->SetText(world().App().version);
  if (m_LatestVersionText != nullptr) m_LatestVersionText->SetText(evt.m_LatestVersionString);
  if (m_LatestVersionPanel != nullptr) m_LatestVersionPanel->SetActive(true);
}

// Unlike the version notice, this leaves Update running, so loading can still finish or time out.
// A break of 15 minutes reads "Server maintenance 15 min" before translation.
void LoadingScreen::OnShowMaintenanceBreak(const CEventUI_ShowMaintenanceBreak& evt) {
  if (m_MaintenanceText != nullptr)
    m_MaintenanceText->SetText(Localize("Server maintenance") + " " + std::to_string(evt.m_BreakTimeMinute) +
                               " " + Localize("min"));
  if (m_MaintenancePanel != nullptr) m_MaintenancePanel->SetActive(true);
}

void LoadingScreen::OnPressGoStorePage() {
  if (CGameManager* gm = CGameManager::S().m_Instance; gm != nullptr) gm->GoToStoreLink();
  world().Quit();
}

// Quits even when no address is configured.
void LoadingScreen::OnPressGoDiscord() {
  const std::string url = world().App().Config("forum_url");
  if (!url.empty()) engine::Application::Of(world()).OpenURL(url);
  world().Quit();
}
