#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/events/FlowEvents.h"
#include "game/core/events/ServerEvents.h"

namespace engine {
class GameObject;
}

class TutorialSubGroup;

// Runs one tutorial: an ordered list of steps, the interface parts kept hidden until steps uncover them, and
// the player's progress (which tutorial, which step), saved at every step so a restarted game resumes there.
class TutorialManager final : public engine::Component {
 public:
  // The steps 6 to 14 of the first tutorial are the pack steps: a player who left during them goes back to
  // step 5 and can buy the tutorial pack again. A player who left at step 19 goes back to step 18.
  static constexpr int kPackStepsResumeAt = 5;
  static constexpr int kFirstPackStep = 6;
  static constexpr int kLastPackStep = 14;
  static constexpr int kTradeStep = 19;
  static constexpr int kTradeStepResumeAt = 18;

  // Scene data.
  engine::GameObject* m_ScreenGroup = nullptr;
  std::vector<TutorialSubGroup*> m_SubGroupList;
  std::vector<engine::GameObject*> m_HiddenObjectList;
  int m_TutorialIndex = 0;
  bool m_IsMainMenuTutorial = true;
  bool m_SkipUpdateIndex = false;
  TutorialManager* m_LinkToNextTutorialAfterFinish = nullptr;
  TutorialManager* m_LinkToNextTutorialAfterFinish2 = nullptr;
  TutorialManager* m_HideTutorialAfterFinish = nullptr;
  std::function<void()> m_StartPlayerNameScreen;  // opens the name entry screen

  // Run-time state.
  bool m_HasFinishedTutorial = false;
  int m_CurrentSubGroupIndex = 0;
  bool m_HasInit = false;

  void Init();
  void GoNextGroup(int currentSubgroupIndex, const std::vector<int>& unhideObjectIndex);
  void UnHideObject(int index);
  void TutorialFinish();

  // What a shown or left step tells the outside: analytics, the cloud copy of the progress, the local save.
  static void PlayConfirmSound();
  void RecordStepStart(int subgroupIndex) const;
  void RecordStepEnd(int subgroupIndex) const;
  static void SaveProgress();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnFinishBackendDataLoading(const CServerEvent_FinishBackendDataLoading& evt);
  void OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen& evt);
  void DelayedStart();
  void ApplyResumeRules() const;
  void HideScreen();

  bool m_StartPending = false;
};
