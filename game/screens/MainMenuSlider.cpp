/*
 * Lays the menu pages out in a row and moves the whole row sideways to bring one of them into
 * view. Touch input and the bottom buttons both end in SetFocusedScreen, which picks the page,
 * tells the listeners and sets the target m_PosX. Update then eases the drawn position m_LerpPosX
 * towards that target. Start has to run first, since it measures m_UIWidth, the distance between
 * two pages that the later sums rest on.
 */
#include "game/screens/MainMenuSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CEventManager.h"
#include "game/core/GameInstance.h"
#include "game/core/events/CardEvents.h"
#include "game/player/CPlayerData.h"
#include "game/screens/DynamicHorizontalLayout.h"
#include "game/services/SoundCues.h"
#include "game/services/SoundManager.h"
#include "game/services/TouchManager.h"

void MainMenuSlider::OnEnable() {
  CEventManager::AddListener(this, &MainMenuSlider::OnFinishHideLoadingScreen);
  CEventManager::AddListener(this, &MainMenuSlider::OnFinishBackendDataLoading);
}

void MainMenuSlider::OnDisable() {
  CEventManager::RemoveListener(this, &MainMenuSlider::OnFinishHideLoadingScreen);
  CEventManager::RemoveListener(this, &MainMenuSlider::OnFinishBackendDataLoading);
}

void MainMenuSlider::Start() {
  float screenWidth = 1080.0f;
  if (m_SliderGrp != nullptr) {
    // The page width is that of the slider's parent; 1080 stays in use when there is no parent or
    // it has no RectTransform.
    if (const auto* parent = m_SliderGrp->gameObject().parent())
      if (const auto* rt = parent->GetComponent<engine::RectTransform>()) screenWidth = rt->rect().width;
  }
  m_ScrollSpeed = 1080.0f;
  for (size_t i = 0; i < m_ScreenList.size(); ++i) {
    engine::GameObject* page = m_ScreenList[i];
    if (m_SliderGrp != nullptr) page->SetParent(&m_SliderGrp->gameObject());
    if (auto* rt = page->GetComponent<engine::RectTransform>()) {
      // With a width of 1080 and an offset of 10, page 2 lands at 2 * 1080 + 10 * 2 * 2 = 2200.
      float x = screenWidth * static_cast<float>(i);
      if (i > 0) x += m_WidthOffset * static_cast<float>(i) * 2.0f;
      rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
    }
    page->SetActive(true);
  }
  // The step is read back from the placed pages, so it includes the offset: 1100 in the example
  // above, not 1080.
  if (m_ScreenList.size() > 1) {
    const auto* a = m_ScreenList[0]->GetComponent<engine::RectTransform>();
    const auto* b = m_ScreenList[1]->GetComponent<engine::RectTransform>();
    m_UIWidth = b->anchoredPosition().x - a->anchoredPosition().x;
  } else {
    m_UIWidth = screenWidth;
  }
  // The page index kept in GameInstance wins over m_StartIndex; -1 means none has been stored.
  const int last = GameInstance::S().m_LastMainMenuSliderPageIndex;
  SetFocusedScreen(last != -1 ? last : m_StartIndex, false);
  // Drawn and target position start equal, so the menu appears on its page instead of sliding
  // there.
  m_LerpPosX = m_PosX;
  // The margin past the first page is mirrored past the last: 5 pages of 1080 with m_MaxPosX at
  // 100 give -100 - 4320 = -4420.
  m_MinPosX = -m_MaxPosX - m_UIWidth * static_cast<float>(std::max(0, PageCount() - 1));
  if (m_SliderGrp != nullptr) m_SliderGrp->SetLocalPosition({m_LerpPosX, 0.0f, 0.0f});
}

// Clamps the index to an existing page and aims the row at it. Focusing the same page again sends
// no event and plays no sound but still resets m_PosX, which is how a drag released too early
// snaps back.
void MainMenuSlider::SetFocusedScreen(int index, bool playSFX) {
  if (m_ScreenList.empty()) return;
  const int page = std::clamp(index, 0, PageCount() - 1);
  m_PageIndex = page;
  GameInstance::S().m_LastMainMenuSliderPageIndex = page;
  // m_LastPageIndex starts at -1, so the first call counts as a change and sets up the canvas
  // groups.
  if (page != m_LastPageIndex) {
    if (playSFX) SoundManager::PlayAudio(std::string(SoundCues::kMonsterMove), 0.15f, 3.0f);
    CEventManager::Queue<CEventPlayer_MainMenuSliderUpdated>(m_ScreenList[static_cast<size_t>(page)], index);
    if (m_BtmLayout != nullptr) m_BtmLayout->m_CurrentIndex = page;
    // Only the page in view and its neighbours are drawn and take taps.
    const int lo = std::clamp(page - 1, 0, 5);
    // Page 2 keeps 1 to 3 active, page 0 keeps 0 and 1.
    const int hi = std::clamp(page + 1, 0, 5);
    for (size_t i = 0; i < m_CanvasGrpList.size(); ++i) {
      const bool near = static_cast<int>(i) >= lo && static_cast<int>(i) <= hi;
      engine::CanvasGroup* group = m_CanvasGrpList[i];
      if (group == nullptr) continue;
      group->SetAlpha(near ? 1.0f : 0.0f);
      group->SetInteractable(near);
      group->SetBlocksRaycasts(near);
    }
  }
  m_LastPageIndex = page;
  // The row moves left to show later pages: page 2 at a step of 1080 needs -2160.
  m_PosX = -m_UIWidth * static_cast<float>(page);
}

void MainMenuSlider::OnPressBottomButton(int index) {
  SoundManager::PlayAudio(std::string(SoundCues::kButtonLightTap), 1.0f, 1.0f);
  SetFocusedScreen(index, true);
  // Opening a page by its button clears that button's highlight, except for button 2.
  if (index != 2 && m_BtmLayout != nullptr) m_BtmLayout->SetHighlightBottomButton(index, false, 0);
}

void MainMenuSlider::Update() {
  TouchManager& touch = TouchManager::Get();
  if (GameInstance::S().m_CanDragMainMenuSlider) EvaluateDrag();
  // Equal positions leave the easing below nothing to do, so the row holds still while this is
  // reported.
  if (touch.IsSnappingToFingerHorizontally()) m_PosX = m_LerpPosX;
  // Covers a share of the remaining gap: a speed of 10 at 0.016 s closes 16% of it. The clamp
  // stops a long frame from overshooting the target.
  m_LerpPosX += (m_PosX - m_LerpPosX) * std::clamp(world().DeltaTime() * touch.m_LerpSpeed, 0.0f, 1.0f);
  // Easing by shares only creeps up on the target, so the last 2 units are jumped.
  if (std::fabs(m_PosX - m_LerpPosX) < 2.0f) m_LerpPosX = m_PosX;
  if (m_SliderGrp != nullptr) m_SliderGrp->SetLocalPosition({m_LerpPosX, 0.0f, 0.0f});
}

void MainMenuSlider::EvaluateDrag() {
  TouchManager& touch = TouchManager::Get();
  if (touch.IsDragging()) {  // a list on the page is being scrolled
    // Forgetting the press keeps the release after a list scroll from changing the page.
    m_StartPressed = false;
    return;
  }
  if (touch.m_IsPressed) {
    m_StartPressed = true;
  } else if (m_StartPressed) {
    // A quick swipe counts only when the drag has not already chosen a neighbour, so one gesture
    // moves by one page at most.
    if (m_PageIndex == m_LastPageIndex) {
      if (touch.m_IsQuickSwipeXn) ++m_PageIndex;
      else if (touch.m_IsQuickSwipeX) --m_PageIndex;
    }
    m_StartPressed = false;
    SetFocusedScreen(m_PageIndex, true);
  }
  if (m_UIWidth == 0.0f) return;
  // The drag in page widths, positive towards the previous page. On page 2 with a step of 1080,
  // m_PosX at -1860 gives -1.72 + 2 = 0.28, above 0.25, so a release goes to page 1.
  const float r = m_PosX / m_UIWidth + static_cast<float>(m_LastPageIndex);
  m_ScreenDragRatio = r;
  if (touch.m_IsPressed) {
    if (r > 0.25f) m_PageIndex = m_LastPageIndex - 1;
    else if (r < -0.25f) m_PageIndex = m_LastPageIndex + 1;
    else m_PageIndex = m_LastPageIndex;
    m_PosX += touch.m_DragRatioX * m_ScrollSpeed;
  }
  const float focused = -m_UIWidth * static_cast<float>(m_LastPageIndex);
  // A drag can pull the row at most 65% of a page from the focused one: 702 units at a step of
  // 1080.
  m_PosX = std::clamp(m_PosX, focused - m_UIWidth * 0.65f, focused + m_UIWidth * 0.65f);
  // std::clamp needs its lower bound not above the upper one, which min() ensures whatever
  // m_MaxPosX is set to.
  m_PosX = std::clamp(m_PosX, std::min(m_MinPosX, m_MaxPosX), m_MaxPosX);
}

void MainMenuSlider::OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen& /*evt*/) {
  // Announces the current page again once the loading screen is gone; before any page has been
  // focused there is nothing to announce.
  if (m_ScreenList.empty() || m_LastPageIndex < 0) return;
  CEventManager::Queue<CEventPlayer_MainMenuSliderUpdated>(m_ScreenList[static_cast<size_t>(m_LastPageIndex)], m_LastPageIndex);
}

void MainMenuSlider::OnFinishBackendDataLoading(const CServerEvent_FinishBackendDataLoading& /*evt*/) {
  if (m_BtmLayout == nullptr) return;
  const auto& flags = CPlayerData::S().m_ShowBottomButtonNotification;
  // A button beyond the end of the stored flags counts as having no notification.
  for (size_t i = 0; i < m_BtmLayout->m_ButtonList.size(); ++i)
    m_BtmLayout->SetHighlightBottomButton(static_cast<int>(i), i < flags.size() && flags[i], 0);
}
