/*
 * Plays a button's press animation on request and switches a highlight when an event names its
 * index. Events are heard only while the component is enabled, as the listener is added and
 * removed with that state.
 */
#include "game/screens/BottomButtonGrp.h"

#include "engine/ui/Animation.h"
#include "game/core/CEventManager.h"

void BottomButtonGrp::OnEnable() { CEventManager::AddListener(this, &BottomButtonGrp::OnUpdateBottomGroupUI); }

void BottomButtonGrp::OnDisable() { CEventManager::RemoveListener(this, &BottomButtonGrp::OnUpdateBottomGroupUI); }

void BottomButtonGrp::OnPressButton(int index) {
  if (index < 0 || index >= static_cast<int>(m_ButtonAnimList.size())) return;
  if (engine::Animation* anim = m_ButtonAnimList[static_cast<size_t>(index)]) anim->Play("BottomButtonPress");
}

void BottomButtonGrp::OnUpdateBottomGroupUI(const CEventPlayer_UpdateBottomGroupUI& evt) {
  // With 4 highlights, indices 0 to 3 pass and others are ignored; a null entry is skipped.
  if (evt.m_ScreenIndex < 0 || evt.m_ScreenIndex >= static_cast<int>(m_HighlightList.size())) return;
  if (engine::GameObject* highlight = m_HighlightList[static_cast<size_t>(evt.m_ScreenIndex)])
    highlight->SetActive(evt.m_IsOpenUI);
}
