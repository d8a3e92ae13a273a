#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/events/FlowEvents.h"
#include "game/core/events/ServerEvents.h"

namespace engine {
class RectTransform;
}

// Base of the slide-in list screens (gem shop, leaderboard, ...): opening and closing, the vertical scroll with
// rubber-band edges that follows the shared touch reading, and the search for the end of the list.
//
// Scene references are set by the screen's builder before the first frame; the list is gathered then (from the
// children of m_PoolUIGrp). Subclasses override the hooks and call the base.
class GenericSliderScreen : public engine::Component {
 public:
  // ---- scene references
  engine::GameObject* m_ScreenGroup = nullptr;          // shown while open
  engine::RectTransform* m_AnimGrp = nullptr;           // the panel whose top offset changes when minimised
  engine::GameObject* m_PoolUIGrp = nullptr;            // parent of the list entries
  engine::RectTransform* m_SliderGrp = nullptr;         // moves when scrolling
  engine::RectTransform* m_ScrollEndComparer = nullptr; // fixed marker at the bottom of the visible area
  engine::RectTransform* m_ScrollEndPos = nullptr;      // marker attached after the last shown entry

  // ---- state and settings
  std::vector<engine::GameObject*> m_UIList;
  std::vector<engine::GameObject*> m_ActiveUIList;
  bool m_FinishLoading = false;
  bool m_FinishHideLoadingScreen = false;
  bool m_IsScreenOpen = false;
  bool m_CloseIfScreenOpened = true;
  bool m_ResetScrollPosOnOpen = true;
  bool m_InitParentToPoolGrp = true;
  bool m_EvalSliderMaxOnInit = true;
  bool m_EvalSliderMaxOnOpen = false;
  float m_DefaultMinimizedY = 0.0f;
  float m_MaximizePosY = -100.0f;
  bool m_IsMinimized = false;
  bool m_CanEvaluateMaxScrollPos = false;
  bool m_MaxPosFound = false;
  bool m_MaxPosAccurateFound = false;
  bool m_UseAccurateMaxPos = false;
  float m_ScrollEndPosOffsetYAmount = -40.0f;
  float m_MinPosX = 0.0f;  // a vertical offset, whatever the name says
  float m_MaxPosX = 5000.0f;
  float m_MinHardLimit = 100.0f;
  float m_MaxHardLimit = 100.0f;
  float m_ScrollSpeed = 1920.0f;
  float m_PosX = 0.0f;
  float m_LerpPosX = 0.0f;

  static constexpr float kUnknownMaxPos = 90000.0f;

  // Opens, or closes when open and m_CloseIfScreenOpened.
  void OpenScreen();
  // Closes, only while the touch reading still allows a tap (a drag that ends on the close button does not).
  void CloseScreen();
  // Toggles the panel between its normal and its alternative top offset, and searches the list end again.
  void OnPressMinMaximize();

  // The entries' components of type T, in list order (entries without one are skipped).
  template <class T>
  std::vector<T*> CastUIListTo() const {
    std::vector<T*> out;
    for (engine::GameObject* entry : m_UIList)
      if (T* t = entry->GetComponent<T>()) out.push_back(t);
    return out;
  }

  // The top offset of a stretched panel (its top edge from the parent's top), which minimising changes.
  static float TopOffset(const engine::RectTransform& rt);
  static void SetTopOffset(engine::RectTransform& rt, float top);

 protected:
  void Start() override;     // creation (gathers the list), then the first-active work
  void Update() override;    // the per-frame hook
  void OnEnable() override;
  void OnDisable() override;
  virtual void Init();
  virtual void OnOpenScreen();
  virtual void OnCloseScreen();
  virtual void OnGameDataFinishLoaded() {}
  virtual void OnFinishBackendDataLoading() { Init(); }
  virtual void OnFinishHideLoadingScreen();

  // Rebuilds the list of shown entries and reattaches the end marker after the last, a moment later (so entries
  // shown in the same frame count); the list end is searched again from there.
  void ResetSliderMaxPos();

 private:
  void CreateList();
  void EvaluateMaxScrollPos();
  void EvaluateDrag();
  void PlaceList();
  [[nodiscard]] float EndDistance() const;  // comparer height - end marker height, in canvas units

  void CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& evt);
  void CPlayer_OnFinishBackendDataLoading(const CServerEvent_FinishBackendDataLoading& evt);
  void CPlayer_OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen& evt);

  bool m_Created = false;
};
