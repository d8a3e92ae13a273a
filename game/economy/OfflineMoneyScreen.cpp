/*
 * Converts the seconds in m_OfflineTimeToEvaluate into coins held in the player's
 * m_OfflineMoneyGathered and runs the report panel over them. EvaluateOfflineTime does the sum and
 * fills the texts; a claim or a finished ad then queues AddCoin events to pay the coins out.
 * Closing the panel pays nothing and leaves the coins gathered, so the next evaluation finds them
 * again. The rate comes from ShopGameMode, whose total has to be up to date before the evaluation
 * runs.
 */
#include "game/economy/OfflineMoneyScreen.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/core/CEventManager.h"
#include "game/core/GameInstance.h"
#include "game/economy/AdManager.h"
#include "game/economy/CurrencyParticleSpawnerManager.h"
#include "game/economy/EconomyLinks.h"
#include "game/economy/ShopGameMode.h"
#include "game/player/CPlayerData.h"

std::string OfflineMoneyScreen::OfflineTimeText(int minutes) {
  const int h = minutes / 60;
  const int m = minutes % 60;
  if (minutes >= 60 && m == 0) return std::to_string(h) + "h ";
  if (minutes >= 60) return std::to_string(h) + "h " + std::to_string(m) + "min";
  return std::to_string(m) + "min";
}

std::string OfflineMoneyScreen::MaxOfflineTimeText(double capSeconds) {
  // The shortest decimal form: 960, or 960.5 for a cap that is not whole minutes.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", capSeconds / 60.0);
  return std::string(buf) + "min";
}

void OfflineMoneyScreen::Awake() {
  if (m_ScreenGrp != nullptr) m_ScreenGrp->SetActive(false);
}

void OfflineMoneyScreen::OnEnable() {
  CEventManager::AddListener<CEventPlayer_FinishedRewardAd>(this, &OfflineMoneyScreen::CPlayer_OnFinishedRewardAd);
  CEventManager::AddListener<CEventPlayer_OnPressBackButton>(this, &OfflineMoneyScreen::CPlayer_OnPressBackButton);
}

void OfflineMoneyScreen::OnDisable() {
  CEventManager::RemoveListener<CEventPlayer_FinishedRewardAd>(this, &OfflineMoneyScreen::CPlayer_OnFinishedRewardAd);
  CEventManager::RemoveListener<CEventPlayer_OnPressBackButton>(this, &OfflineMoneyScreen::CPlayer_OnPressBackButton);
}

// The report opens on the same event that lets the main menu be dragged again; whichever of the two runs
// last would decide whether the back key counts as "at the main menu", so the open report keeps it clear.
void OfflineMoneyScreen::Update() {
  if (IsOpen()) GameInstance::S().m_CanDragMainMenuSlider = false;
}

bool OfflineMoneyScreen::IsOpen() const { return m_ScreenGrp != nullptr && m_ScreenGrp->activeSelf(); }

void OfflineMoneyScreen::EvaluateOfflineTime(bool openScreen) {
  auto& player = CPlayerData::S();
  double& toEvaluate = GameInstance::S().m_OfflineTimeToEvaluate;
  // Time away before the tutorial is finished is dropped, not saved up, and the panel and its
  // texts stay as they are.
  if (!player.m_HasFinishedTutorial) {
    toEvaluate = 0.0;
    return;
  }
  engine::Log().info("GameInstance.m_OfflineTimeToEvaluate {}", toEvaluate);
  const BigNumberValue perMinute = ShopGameMode::GetEarningPerMinute();
  const double capSeconds = CPlayerData::GetOfflineTimeMax();
  m_MaxOfflineEarning = perMinute;
  m_MaxOfflineEarning.MultiplyValue(static_cast<float>(capSeconds) / 60.0f);
  BigNumberValue& gathered = player.m_OfflineMoneyGathered;
  // Once the gathered coins have reached the cap, this absence adds nothing. With no income the
  // cap is 0, which a gathered 0 also reaches, so no report is due.
  if (gathered.IsMoreThanOrEqual(m_MaxOfflineEarning)) toEvaluate = 0.0;
  // Rounds to the nearest minute, with halves going to the even one: 90 s is 1.5 and gives 2, but
  // 30 s is 0.5 and gives 0.
  const int minutes = static_cast<int>(std::nearbyint(static_cast<float>(toEvaluate) / 60.0f));
  m_LastEvaluatedMinutes = minutes;
  if (minutes > 0 || gathered.value > 0.0f) {
    m_HasOfflineMoney = true;
    if (m_EarningPerMinuteText != nullptr)
      m_EarningPerMinuteText->SetText(GameInstance::GetBigNumberValueString(perMinute, true, "/min", "$"));
    if (m_MaxOfflineTimeText != nullptr) m_MaxOfflineTimeText->SetText(MaxOfflineTimeText(capSeconds));
    if (m_CurrentOfflineTimeText != nullptr) m_CurrentOfflineTimeText->SetText(OfflineTimeText(minutes));
    // Has to be decided before the new coins are added below, or the note would also show for
    // coins of this absence alone.
    if (m_EarlierCoinsNote != nullptr) m_EarlierCoinsNote->SetActive(gathered.value > 0.0f);
    // At 10 a minute, 30 minutes earn 300; on top of 500 left over, with a cap of 600, the sum of
    // 800 is cut to 600.
    BigNumberValue earned = perMinute;
    earned.MultiplyValue(static_cast<float>(minutes));
    gathered.AddValue(earned);
    // A cap of zero (no income) must not wipe coins still waiting from earlier absences.
    if (m_MaxOfflineEarning.value > 0.0f && gathered.IsMoreThanOrEqual(m_MaxOfflineEarning))
      gathered = m_MaxOfflineEarning;
    if (m_TotalEarningText != nullptr)
      m_TotalEarningText->SetText(GameInstance::GetBigNumberValueString(gathered, true, "", "$"));
  } else {
    m_HasOfflineMoney = false;
  }
  // The time is used up even when no panel opens; otherwise the next evaluation would earn it a
  // second time.
  toEvaluate = 0.0;
  if (!openScreen) return;
  if (m_HasOfflineMoney)
    OpenScreen(true);
  else
    CloseScreen(false);
}

void OfflineMoneyScreen::OpenScreen(bool playSound) {
  if (!m_HasOfflineMoney) return;
  if (playSound) EconomyLinks::PlayGenericMenuOpen();
  GameInstance::S().m_CanDragMainMenuSlider = false;
  if (m_ScreenGrp != nullptr) m_ScreenGrp->SetActive(true);
}

void OfflineMoneyScreen::CloseScreen(bool playSound) {
  if (playSound) EconomyLinks::PlayGenericMenuClose();
  GameInstance::S().m_CanDragMainMenuSlider = true;
  if (m_ScreenGrp != nullptr) m_ScreenGrp->SetActive(false);
  // Queued on each close, including the one EvaluateOfflineTime makes when there is nothing to
  // report and the panel was never shown.
  CEventManager::Queue<CEventPlayer_OnCloseOfflineReportScreen>();
}

void OfflineMoneyScreen::OnPressClaim() {
  EconomyLinks::PlayAudio("SFX_CardReveal0", 0.6f);
  CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gold, 100, false, true);
  m_HasOfflineMoney = false;
  auto& gathered = CPlayerData::S().m_OfflineMoneyGathered;
  CEventManager::Queue<CEventPlayer_AddCoin>(gathered, false);
  // Emptied only after the payment above is queued; if the amount stayed, the next evaluation
  // would offer the same coins again.
  gathered = BigNumberValue();
  CloseScreen(false);
}

void OfflineMoneyScreen::OnPressWatchAdDouble() {
  if (m_IsWatchingAd) return;
  EconomyLinks::PlayGenericConfirm();
  AdManager::ShowAd(0);
  m_IsWatchingAd = AdManager::IsWatchingAd();
  // Frees the button after the timeout even if no finished-ad event arrives to clear the flag.
  After(kWatchingTimeout, [this] { m_IsWatchingAd = false; });
}

void OfflineMoneyScreen::OnPressCloseScreen() { CloseScreen(true); }

void OfflineMoneyScreen::CPlayer_OnFinishedRewardAd(const CEventPlayer_FinishedRewardAd& evt) {
  if (evt.m_AdIndex != 0) return;
  m_IsWatchingAd = false;
  // This payment and the one in OnPressClaim make the double: 300 waiting is queued twice, for
  // 600. It has to come first, because the claim empties the amount.
  CEventManager::Queue<CEventPlayer_AddCoin>(CPlayerData::S().m_OfflineMoneyGathered, false);
  OnPressClaim();
}

void OfflineMoneyScreen::CPlayer_OnPressBackButton(const CEventPlayer_OnPressBackButton& evt) {
  if (!evt.m_IsAtMainMenu && IsOpen()) CloseScreen(false);
}
