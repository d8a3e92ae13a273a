/*
 * Applies a visibility event to its own object, switching input at once and leaving the visible
 * change to an animation.
 */
#include "game/services/CanvasFadeListener.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/CEventManager.h"

void CanvasFadeListener::OnEnable() { CEventManager::AddListener(this, &CanvasFadeListener::OnSetCanvasGroupVisibility); }

void CanvasFadeListener::OnDisable() {
  CEventManager::RemoveListener(this, &CanvasFadeListener::OnSetCanvasGroupVisibility);
}

void CanvasFadeListener::OnSetCanvasGroupVisibility(const CEventPlayer_SetCanvasGroupVisibility& evt) {
  // Either component may be absent, and the other still reacts. Input does not wait for the fade,
  // so an interface that is fading out already ignores taps.
  if (auto* group = gameObject().GetComponent<engine::CanvasGroup>()) {
    group->SetInteractable(evt.m_IsVisible);
    group->SetBlocksRaycasts(evt.m_IsVisible);
  }
  if (auto* animation = gameObject().GetComponent<engine::Animation>())
    animation->Play(evt.m_IsVisible ? "FadeInCanvasGroup" : "FadeOffCanvasGroup");
}
