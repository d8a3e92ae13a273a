#pragma once

#include "engine/core/Component.h"
#include "game/core/events/CardEvents.h"

// Fades the main interface while a full-screen screen is open: on the visibility event its canvas group stops
// (or resumes) taking taps and plays "FadeOffCanvasGroup" (or "FadeInCanvasGroup").
class CanvasFadeListener final : public engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSetCanvasGroupVisibility(const CEventPlayer_SetCanvasGroupVisibility& evt);
};
