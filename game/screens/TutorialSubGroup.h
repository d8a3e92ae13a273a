#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/events/CardEvents.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class TutorialManager;

// A screen a tutorial step may open when it starts (a slide-in screen or any other), as the scene wires it.
struct TutorialScreenLink {
  std::function<bool()> isOpen;
  std::function<void()> open;
  [[nodiscard]] bool IsSet() const { return static_cast<bool>(open); }
};

// One step of a tutorial: a pointer on a target, a text, maybe a screen, and the condition that moves it on (its
// button, a timer or a game event). The step's object is shown only while the step is current, so its event
// listeners and its timer run only then.
class TutorialSubGroup final : public engine::Component {
 public:
  // Scene data.
  std::vector<int> m_UnhideObjectIndex;  // positions in the manager's hidden list uncovered when this step is left
  engine::GameObject* m_FollowObjectChild = nullptr;  // the pointer
  engine::RectTransform* m_FollowTargetTransform = nullptr;
  bool m_ParentToTarget = false;
  engine::GameObject* m_ShowObjectWhenStart = nullptr;
  engine::GameObject* m_HideObjectWhenEnd = nullptr;
  TutorialScreenLink m_OpenScreen;
  std::vector<engine::GameObject*> m_NoneOffsetUIObjectGroup;
  std::vector<engine::GameObject*> m_OffsetUIObjectGroup;
  engine::Text* m_FillText = nullptr;
  // While this object shows, m_Bubble is hidden: a step that ends when a panel is closed must not talk over it.
  engine::GameObject* m_Bubble = nullptr;
  engine::GameObject* m_HideBubbleWhileShown = nullptr;
  float m_GoNextAfterTime = -1.0f;
  bool m_CallPlayerRenameScreenOnStart = false;
  bool m_ShowChannelName = false;
  bool m_GoNextAfterSelectPack = false;
  bool m_GoNextAfterBuyPack = false;
  bool m_GoNextAfterFinishOpenPack = false;
  bool m_GoNextAfterCloseNameScreen = false;
  bool m_GoNextAfterFinalizeCardPack = false;
  bool m_GoNextAfterOpenTradeScreen = false;
  bool m_GoNextAfterSelectTradeCard = false;

  // Run-time state.
  int m_SubGroupIndex = 0;
  float m_Timer = 0.0f;

  void Init(TutorialManager& tutorialManager, int index);
  void ShowGroup();
  void HideGroup();
  // Bound to the step's button with sound; timers and events call it without.
  void OnPressGoNextButton(bool playSound);

  [[nodiscard]] bool IsInitialised() const { return m_IsInit; }
  [[nodiscard]] bool IsShown() const { return m_IsShown; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnSelectCardPack(const CEventPlayer_OnSelectCardPack& evt);
  void OnBuyCardPack(const CEventPlayer_OnBuyCardPack& evt);
  void OnFinishGetNewCard(const CEventPlayer_OnFinishGetNewCard& evt);
  void OnCloseRenameShopScreen(const CEventPlayer_OnCloseRenameShopScreen& evt);
  void OnShowFinalizeCardOpened(const CEventPlayer_ShowFinalizeCardOpened& evt);
  void OnGoTradeScreen(const CEventPlayer_OnGoTradeScreen& evt);
  void OnSelectTradeCard(const CEventPlayer_OnSelectTradeCard& evt);

  TutorialManager* m_TutorialManager = nullptr;
  engine::GameObject* m_PointerParent = nullptr;  // where the pointer lives when it is not on its target
  bool m_IsInit = false;
  bool m_IsShown = false;
};
