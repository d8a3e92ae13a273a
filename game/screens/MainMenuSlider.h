#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/events/FlowEvents.h"
#include "game/core/events/ServerEvents.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

class DynamicHorizontalLayout;

// The main interface: a row of full-screen pages the player swipes sideways, snapping to a page on release,
// with the bottom bar following. Pages other than the focused one and its neighbours are hidden and locked.
class MainMenuSlider final : public engine::Component {
 public:
  // ---- scene references
  std::vector<engine::GameObject*> m_ScreenList;          // the pages
  std::vector<engine::CanvasGroup*> m_CanvasGrpList;      // one per page
  engine::RectTransform* m_SliderGrp = nullptr;           // moves with the offset
  DynamicHorizontalLayout* m_BtmLayout = nullptr;

  int m_StartIndex = 2;
  float m_WidthOffset = 0.0f;
  float m_MinPosX = -2850.0f;
  float m_MaxPosX = -785.0f;
  float m_ScrollSpeed = 1080.0f;
  float m_PosX = 0.0f;
  float m_LerpPosX = 0.0f;
  int m_PageIndex = 0;
  int m_LastPageIndex = -1;
  bool m_StartPressed = false;
  float m_ScreenDragRatio = 0.0f;
  float m_UIWidth = 0.0f;

  // Bound to the bottom buttons.
  void OnPressBottomButton(int index);
  void SetFocusedScreen(int index, bool playSFX);
  [[nodiscard]] int PageCount() const { return static_cast<int>(m_ScreenList.size()); }

 protected:
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void EvaluateDrag();
  void OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen& evt);
  void OnFinishBackendDataLoading(const CServerEvent_FinishBackendDataLoading& evt);
};
