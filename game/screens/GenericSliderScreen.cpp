/*
 * Runs a vertically scrolling list screen. Touch movement changes the target offset m_PosX,
 * m_LerpPosX eases after it, and PlaceList writes the eased value to m_SliderGrp. The lower end of
 * the list is not computed from entry sizes but found by comparing the canvas heights of two
 * markers while the list moves. Update does nothing until Init has run and the screen is open, and
 * the search for the end also waits for a delayed step of OnOpenScreen.
 */
#include "game/screens/GenericSliderScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CEventManager.h"
#include "game/core/GameInstance.h"
#include "game/services/SoundManager.h"
#include "game/services/TouchManager.h"

namespace {

// Measures at the middle of the rectangle, so the pivot of a marker does not matter. A missing
// marker counts as height 0.
float CanvasHeight(const engine::RectTransform* rt) {
  if (rt == nullptr) return 0.0f;
  const engine::Rect r = rt->CanvasRect();
  return r.y + r.height * 0.5f;
}

}  // namespace

float GenericSliderScreen::TopOffset(const engine::RectTransform& rt) {
  return rt.anchoredPosition().y + rt.sizeDelta().y * (1.0f - rt.pivot().y);
}

// Moves the top edge while the bottom edge stays put, which takes both a new height and a new
// position. With position 0, size 0, pivot 0.5 and top -100, the bottom is 0, the size becomes
// -100 and the position -50; TopOffset then gives -50 - 100 * 0.5 = -100.
void GenericSliderScreen::SetTopOffset(engine::RectTransform& rt, float top) {
  const float bottom = rt.anchoredPosition().y - rt.sizeDelta().y * rt.pivot().y;
  const float height = top - bottom;
  rt.SetSizeDelta({rt.sizeDelta().x, height});
  rt.SetAnchoredPosition({rt.anchoredPosition().x, bottom + height * rt.pivot().y});
}

// Start, Init and OnOpenScreen all call this, as any of them may come first; m_Created makes the
// later calls do nothing.
void GenericSliderScreen::CreateList() {
  if (m_Created) return;
  m_Created = true;
  if (m_PoolUIGrp != nullptr) {
    m_UIList = m_PoolUIGrp->children();
    if (m_InitParentToPoolGrp)
      for (engine::GameObject* entry : m_UIList) {
        entry->SetActive(false);
        entry->SetParent(m_PoolUIGrp);
      }
  }
  // Taken once, from the panel as it was built, because OnPressMinMaximize returns to this value.
  if (m_AnimGrp != nullptr) m_DefaultMinimizedY = TopOffset(*m_AnimGrp);
}

void GenericSliderScreen::Start() {
  CreateList();
  m_ScrollSpeed = 1920.0f;
  if (m_ScreenGroup != nullptr) m_ScreenGroup->SetActive(false);
  TouchManager::Instance();
}

void GenericSliderScreen::OnEnable() {
  CEventManager::AddListener(this, &GenericSliderScreen::CPlayer_OnGameDataFinishLoaded);
  CEventManager::AddListener(this, &GenericSliderScreen::CPlayer_OnFinishBackendDataLoading);
  CEventManager::AddListener(this, &GenericSliderScreen::CPlayer_OnFinishHideLoadingScreen);
}

void GenericSliderScreen::OnDisable() {
  CEventManager::RemoveListener(this, &GenericSliderScreen::CPlayer_OnGameDataFinishLoaded);
  CEventManager::RemoveListener(this, &GenericSliderScreen::CPlayer_OnFinishBackendDataLoading);
  CEventManager::RemoveListener(this, &GenericSliderScreen::CPlayer_OnFinishHideLoadingScreen);
}

void GenericSliderScreen::CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) { OnGameDataFinishLoaded(); }
void GenericSliderScreen::CPlayer_OnFinishBackendDataLoading(const CServerEvent_FinishBackendDataLoading&) {
  OnFinishBackendDataLoading();
}
void GenericSliderScreen::CPlayer_OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen&) {
  OnFinishHideLoadingScreen();
}

// Fallback for when the backend event has not run Init yet; otherwise the list is already prepared
// and only the flag changes.
void GenericSliderScreen::OnFinishHideLoadingScreen() {
  m_FinishHideLoadingScreen = true;
  if (!m_FinishLoading) Init();
}

void GenericSliderScreen::Init() {
  CreateList();
  m_FinishLoading = true;
  if (m_EvalSliderMaxOnInit) ResetSliderMaxPos();
}

void GenericSliderScreen::ResetSliderMaxPos() {
  After(0.01f, [this] {
    // The huge limit leaves the list free to scroll until EvaluateMaxScrollPos finds the real end.
    m_MaxPosX = kUnknownMaxPos;
    m_MaxPosFound = false;
    m_MaxPosAccurateFound = false;
    m_ActiveUIList.clear();
    for (engine::GameObject* entry : m_UIList)
      if (entry->activeSelf()) m_ActiveUIList.push_back(entry);
    if (m_ScrollEndPos == nullptr) return;
    if (!m_ActiveUIList.empty()) {
      m_ScrollEndPos->gameObject().SetParent(m_ActiveUIList.back());
      m_ScrollEndPos->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
      m_ScrollEndPos->SetLocalPosition({0.0f, m_ScrollEndPosOffsetYAmount, 0.0f});
    } else if (m_ScrollEndComparer != nullptr) {
      m_ScrollEndPos->gameObject().SetParent(&m_ScrollEndComparer->gameObject());
      m_ScrollEndPos->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
      m_ScrollEndPos->SetLocalPosition({0.0f, 0.0f, 0.0f});
      // With no entry shown the marker sits on the comparer, and the first hit is taken as final
      // without stepping back.
      m_UseAccurateMaxPos = false;
    }
  });
}

void GenericSliderScreen::OpenScreen() {
  if (m_IsScreenOpen) {
    if (m_CloseIfScreenOpened) CloseScreen();
    return;
  }
  OnOpenScreen();
  if (m_EvalSliderMaxOnOpen) ResetSliderMaxPos();
}

void GenericSliderScreen::CloseScreen() {
  if (!TouchManager::Get().m_AllowButtonPress) return;
  OnCloseScreen();
}

void GenericSliderScreen::OnOpenScreen() {
  CreateList();
  if (m_ResetScrollPosOnOpen) m_PosX = m_LerpPosX = 0.0f;
  PlaceList();
  // The 0.05 s delay lets the 0.01 s step of ResetSliderMaxPos attach the marker first. A marker
  // at or below the comparer means the list reaches the bottom of the view, so its end is worth
  // refining. A shorter list starts with the marker above, and its first hit is final.
  After(0.05f, [this] {
    m_UseAccurateMaxPos = m_ScrollEndPos != nullptr && m_ScrollEndComparer != nullptr &&
                          CanvasHeight(m_ScrollEndPos) <= CanvasHeight(m_ScrollEndComparer);
    m_CanEvaluateMaxScrollPos = true;
  });
  m_IsScreenOpen = true;
  if (m_ScreenGroup != nullptr) m_ScreenGroup->SetActive(true);
  if (m_FinishHideLoadingScreen) SoundManager::GenericMenuOpen(1.0f, 1.0f);
}

void GenericSliderScreen::OnCloseScreen() {
  // A second close must not play the sound again or release the main menu slider once more.
  if (!m_IsScreenOpen) return;
  m_IsScreenOpen = false;
  m_CanEvaluateMaxScrollPos = false;
  GameInstance::S().m_CanDragMainMenuSlider = true;
  if (m_FinishHideLoadingScreen) SoundManager::GenericMenuClose(1.2f, 1.0f);
  if (m_ScreenGroup != nullptr) m_ScreenGroup->SetActive(false);
}

void GenericSliderScreen::OnPressMinMaximize() {
  m_IsMinimized = !m_IsMinimized;
  if (m_AnimGrp != nullptr) SetTopOffset(*m_AnimGrp, m_IsMinimized ? m_MaximizePosY : m_DefaultMinimizedY);
  // The panel's new size can shift the markers against each other, so the old end no longer holds.
  m_MaxPosFound = false;
  m_MaxPosAccurateFound = false;
  m_MaxPosX = kUnknownMaxPos;
}

void GenericSliderScreen::Update() {
  if (!m_FinishLoading || !m_IsScreenOpen) return;
  GameInstance::S().m_CanDragMainMenuSlider = false;  // the pages behind hold still
  // The search must come before the drag: it may move m_SliderGrp directly, and EvaluateDrag then
  // puts the list back at m_LerpPosX in the same frame.
  EvaluateMaxScrollPos();
  EvaluateDrag();
}

// Positive while the end marker is still below the bottom of the view, zero or negative once it
// has reached or passed it.
float GenericSliderScreen::EndDistance() const {
  return CanvasHeight(m_ScrollEndComparer) - CanvasHeight(m_ScrollEndPos);
}

void GenericSliderScreen::EvaluateMaxScrollPos() {
  if (!m_CanEvaluateMaxScrollPos || (m_MaxPosFound && m_MaxPosAccurateFound)) return;
  if (m_ScrollEndPos == nullptr || m_ScrollEndComparer == nullptr || m_SliderGrp == nullptr) return;
  float d = EndDistance();
  if (!m_MaxPosFound && d <= 0.0f) {
    // The end marker has come up to the bottom of the view: this offset is the end of the list.
    m_MaxPosX = std::max(0.0f, m_SliderGrp->localPosition().y);
    m_MaxPosFound = true;
    if (!m_UseAccurateMaxPos) m_MaxPosAccurateFound = true;
  }
  if (!m_MaxPosFound || m_MaxPosAccurateFound) return;
  // A fast scroll can overshoot the end within one frame, so the list is moved back one unit at a
  // time until the markers are less than 5 apart. If d is -30 at offset 830 and canvas and local
  // units match, 26 steps bring d to -4 and the limit to 804.
  for (int step = 0; step < 1000 && d < 0.0f; ++step) {
    engine::Vector3 at = m_SliderGrp->localPosition();
    at.y -= 1.0f;
    m_SliderGrp->SetLocalPosition(at);
    m_MaxPosX -= 1.0f;
    d = EndDistance();
    if (std::fabs(d) < 5.0f) {
      m_MaxPosX = std::max(0.0f, m_SliderGrp->localPosition().y);
      m_MaxPosAccurateFound = true;
      break;
    }
  }
  // Covers a distance from 0 up to 5, for which the loop above does not run.
  if (!m_MaxPosAccurateFound && std::fabs(d) < 5.0f) {
    m_MaxPosX = std::max(0.0f, m_SliderGrp->localPosition().y);
    m_MaxPosAccurateFound = true;
  }
}

void GenericSliderScreen::EvaluateDrag() {
  TouchManager& touch = TouchManager::Get();
  m_PosX += touch.m_DragRatioY * m_ScrollSpeed;
  // While pressed, the target may pass either end by its hard limit; on release it is pulled back.
  // With limits 0 and 800 and margins of 100, that is -100 to 900, then 0 to 800. The inner
  // std::max keeps the upper bound from falling below the lower one, which std::clamp requires.
  if (touch.m_IsPressed)
    m_PosX = std::clamp(m_PosX, m_MinPosX - m_MinHardLimit, std::max(m_MinPosX - m_MinHardLimit, m_MaxPosX + m_MaxHardLimit));
  else
    m_PosX = std::clamp(m_PosX, m_MinPosX, std::max(m_MinPosX, m_MaxPosX));
  // Drops the distance still to be eased, so the list stops where it is currently drawn.
  if (touch.IsSnappingToFinger()) m_PosX = m_LerpPosX;
  // The fraction is capped at 1 so that a long frame lands on the target instead of overshooting
  // it.
  m_LerpPosX += (m_PosX - m_LerpPosX) * std::clamp(world().DeltaTime() * touch.m_LerpSpeed, 0.0f, 1.0f);
  PlaceList();
}

void GenericSliderScreen::PlaceList() {
  if (m_SliderGrp != nullptr) m_SliderGrp->SetLocalPosition({0.0f, m_LerpPosX, 0.0f});
}
