/*
 * Drives a tutorial made of ordered step groups. Once the backend data or the loading screen is
 * done, a short delay leads to DelayedStart, which first adjusts the saved position and then lets
 * Init show the step to resume at. Each finished step calls GoNextGroup until the list runs out,
 * and TutorialFinish then records the result and starts any linked tutorials. The position is read
 * from CPlayerData, so the resume rules must run before Init.
 */
#include "game/screens/TutorialManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "game/core/CEventManager.h"
#include "game/core/CGameManager.h"
#include "game/core/GameInstance.h"
#include "game/online/BackendLogin.h"
#include "game/player/CPlayerData.h"
#include "game/player/CloudSaveData.h"
#include "game/screens/TutorialSubGroup.h"
#include "game/services/GameAnalytic.h"
#include "game/services/SoundManager.h"

void TutorialManager::OnEnable() {
  CEventManager::AddListener(this, &TutorialManager::OnFinishBackendDataLoading);
  CEventManager::AddListener(this, &TutorialManager::OnFinishHideLoadingScreen);
}

void TutorialManager::OnDisable() {
  CEventManager::RemoveListener(this, &TutorialManager::OnFinishBackendDataLoading);
  CEventManager::RemoveListener(this, &TutorialManager::OnFinishHideLoadingScreen);
}

void TutorialManager::OnFinishBackendDataLoading(const CServerEvent_FinishBackendDataLoading&) {
  // Set at once and not after the delay, so a loading screen that disappears within that tenth of
  // a second does not schedule a second start.
  m_HasInit = true;
  After(0.1f, [this] { DelayedStart(); });
}

// Without backend data the tutorial still starts once the loading screen is gone.
void TutorialManager::OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen&) {
  if (!m_HasInit) After(0.1f, [this] { DelayedStart(); });
}

namespace {

// True if the player owns any gems, fame or cards. It guards the reset to default data in
// ApplyResumeRules.
bool HoldsProgress() {
  const auto& player = CPlayerData::S();
  if (player.m_GemAmount > 0 || player.m_FamePoint > 0) return true;
  for (const int count : player.m_CardCollectedList)
    if (count > 0) return true;
  return false;
}

}  // namespace

void TutorialManager::ApplyResumeRules() const {
  auto& player = CPlayerData::S();
  if (player.m_TutorialIndex == 0 && player.m_TutorialSubgroupIndex >= kFirstPackStep &&
      player.m_TutorialSubgroupIndex <= kLastPackStep) {
    // A player who left during the pack steps buys the tutorial pack again.
    player.m_TutorialSubgroupIndex = kPackStepsResumeAt;
    // Makes sure the player can pay again: a plain 12 becomes 50, a plain 80 stays, and an amount
    // in any larger notation is left alone. The change is queued, while the energy below is
    // written directly.
    const BigNumberValue& coins = player.m_CoinValue;
    if (coins.notation == ENumberNotation::None && coins.value < 50.0f)
      CEventManager::Queue<CEventPlayer_SetCoin>(BigNumberValue(ENumberNotation::None, 50.0f));
    if (player.m_EnergyPoint <= 4) player.m_EnergyPoint = 5;
  } else if (player.m_TutorialIndex == 0 && player.m_TutorialSubgroupIndex == kTradeStep) {
    player.m_TutorialSubgroupIndex = kTradeStepResumeAt;
  }
  // A new player starts from default data; one who already holds what the server gave (a restored cloud copy, a
  // granted gift) keeps it, though the tutorial has not begun.
  if (!player.m_HasFinishedTutorial && player.m_TutorialIndex == 0 && player.m_TutorialSubgroupIndex == 0 &&
      !HoldsProgress())
    CPlayerData::CreateDefaultData(false);
}

void TutorialManager::DelayedStart() {
  ApplyResumeRules();
  Init();
}

// Also called directly by another tutorial that links to this one, and in that case without the
// delay or the resume rules.
void TutorialManager::Init() {
  auto& player = CPlayerData::S();
  if (CGameManager* game = CGameManager::Instance(); game != nullptr && game->IsDeveloperCheatMode()) {
    if (game->m_ForceFinishTutorial) player.m_HasFinishedTutorial = true;
    // Runs after the forced finish, so with both cheats on the reset wins.
    if (game->m_ForceResetTutorial) player.m_HasFinishedTutorial = false;
  }
  // Several tutorials can exist, and only the one whose index equals the player's current index
  // may show. The others hide their overlay and change nothing more.
  if (m_HasFinishedTutorial || m_TutorialIndex != player.m_TutorialIndex) {
    HideScreen();
    return;
  }
  // Offline time gathered before or during the tutorial earns nothing.
  GameInstance::S().m_OfflineTimeToEvaluate = 0.0;
  for (engine::GameObject* hidden : m_HiddenObjectList)
    if (hidden != nullptr) hidden->SetActive(false);
  // Each group learns its manager and its place in the list before any is shown.
  for (size_t i = 0; i < m_SubGroupList.size(); ++i) m_SubGroupList[i]->Init(*this, static_cast<int>(i));
  // The overlay first, so the step shown next is live (listening) while its start actions run.
  if (m_ScreenGroup != nullptr) m_ScreenGroup->SetActive(true);
  if (!m_SubGroupList.empty()) {
    // A step index from a save of another build of the steps may be past the end: resume at the last step.
    const int last = static_cast<int>(m_SubGroupList.size()) - 1;
    // With 10 groups, a saved index of 12 becomes 9 and a negative one becomes 0.
    m_CurrentSubGroupIndex = std::clamp(player.m_TutorialSubgroupIndex, 0, last);
    m_SubGroupList[static_cast<size_t>(m_CurrentSubGroupIndex)]->ShowGroup();
  }
}

void TutorialManager::GoNextGroup(int currentSubgroupIndex, const std::vector<int>& unhideObjectIndex) {
  if (m_HasFinishedTutorial) return;
  const int next = currentSubgroupIndex + 1;
  m_CurrentSubGroupIndex = next;
  // With 5 groups, leaving group 4 gives 5, which is past the end, so the tutorial finishes.
  if (next >= static_cast<int>(m_SubGroupList.size())) {
    TutorialFinish();
    return;
  }
  m_SubGroupList[static_cast<size_t>(next)]->ShowGroup();
  for (const int index : unhideObjectIndex) UnHideObject(index);
}

void TutorialManager::UnHideObject(int index) {
  // An index outside the hidden list is ignored.
  if (index < 0 || index >= static_cast<int>(m_HiddenObjectList.size())) return;
  if (engine::GameObject* hidden = m_HiddenObjectList[static_cast<size_t>(index)]) hidden->SetActive(true);
}

void TutorialManager::TutorialFinish() {
  if (m_IsMainMenuTutorial && !m_SkipUpdateIndex) {
    auto& player = CPlayerData::S();
    // Stored before the linked tutorials are started below, because their Init compares indexes:
    // finishing tutorial 0 stores 1, which lets a linked tutorial with index 1 begin, at step 0.
    player.m_TutorialIndex = m_TutorialIndex + 1;
    player.m_TutorialSubgroupIndex = 0;
    player.m_HasFinishedTutorial = true;
    engine::Prefs::Current().SetInt("HasFinishedTutorial", 1);
    CEventManager::Queue<CEventPlayer_TutorialFinished>(true);
    GameAnalytic::OnTutorialFinished();
    CloudSaveData::SaveTutorialData();
    CloudSaveData::SaveCloudData();
    GameInstance::S().m_NewlyFinishedTutorial = true;
    BackendLogin::Server_AddGlobalPoint(player.m_GlobalPointCached);
    // The local save comes last, after the player fields above are set.
    if (CGameManager* game = CGameManager::Instance()) game->SaveGameData(true);
  }
  if (m_LinkToNextTutorialAfterFinish != nullptr) m_LinkToNextTutorialAfterFinish->Init();
  if (m_LinkToNextTutorialAfterFinish2 != nullptr) m_LinkToNextTutorialAfterFinish2->Init();
  // The other tutorial goes through its whole finish, not just hiding, and its flag keeps one that
  // is already done from finishing twice.
  if (m_HideTutorialAfterFinish != nullptr && !m_HideTutorialAfterFinish->m_HasFinishedTutorial)
    m_HideTutorialAfterFinish->TutorialFinish();
  m_HasFinishedTutorial = true;
  HideScreen();
}

void TutorialManager::HideScreen() {
  if (m_ScreenGroup != nullptr) m_ScreenGroup->SetActive(false);
}

void TutorialManager::RecordStepStart(int subgroupIndex) const {
  GameAnalytic::StartTutorial(m_TutorialIndex, subgroupIndex);
}

void TutorialManager::RecordStepEnd(int subgroupIndex) const {
  GameAnalytic::EndTutorial(m_TutorialIndex, subgroupIndex);
}

void TutorialManager::PlayConfirmSound() { SoundManager::GenericConfirm(); }

// Writes the tutorial data to the cloud side and forces a local save, so both hold the same step.
void TutorialManager::SaveProgress() {
  CloudSaveData::SaveTutorialData();
  if (CGameManager* game = CGameManager::Instance()) game->SaveGameData(true);
}
