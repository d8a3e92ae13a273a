#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The reveal's effects: the burst when the pack bursts open, the trail that follows the tearing finger and the
// burst behind a new card.
class CardOpeningVFX final : public engine::Component {
 public:
  void Init();
  void SetTrailVFXVisibility(bool isVisible);
  void SetOpenPackExplosionVFXVisibility(bool isVisible);
  // Places the trail at start + clamp(value, 0, 1) × (end − start).
  void UpdateTrailNormalValue(float value);
  void HideTrailVFX();
  // Hides and shows the new-card burst again so that it restarts.
  void PlayNewCardVFX();

  // Scene data.
  engine::GameObject* m_ExplosionVFX = nullptr;
  engine::GameObject* m_OpenPackTrailVFX = nullptr;
  engine::GameObject* m_NewCardExplosionVFX = nullptr;
  engine::Transform* m_TrailStartPos = nullptr;
  engine::Transform* m_TrailEndPos = nullptr;
  engine::Transform* m_TrailHidePos = nullptr;
};
