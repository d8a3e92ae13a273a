/*
 * Switches three effect objects on and off and slides the trail between two scene markers. Init
 * turns all three off; after that, visibility and position are set separately, so moving the trail
 * does not show it. Missing references are skipped.
 */
#include "game/cards/CardOpeningVFX.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Transform.h"

namespace {

void Show(engine::GameObject* object, bool visible) {
  if (object != nullptr) object->SetActive(visible);
}

engine::Transform* TransformOf(engine::GameObject* object) {
  return object != nullptr ? object->GetComponent<engine::Transform>() : nullptr;
}

}  // namespace

void CardOpeningVFX::Init() {
  Show(m_ExplosionVFX, false);
  Show(m_OpenPackTrailVFX, false);
  Show(m_NewCardExplosionVFX, false);
}

void CardOpeningVFX::SetTrailVFXVisibility(bool isVisible) { Show(m_OpenPackTrailVFX, isVisible); }

void CardOpeningVFX::SetOpenPackExplosionVFXVisibility(bool isVisible) { Show(m_ExplosionVFX, isVisible); }

void CardOpeningVFX::UpdateTrailNormalValue(float value) {
  engine::Transform* trail = TransformOf(m_OpenPackTrailVFX);
  if (trail == nullptr || m_TrailStartPos == nullptr || m_TrailEndPos == nullptr) return;
  const float t = std::clamp(value, 0.0f, 1.0f);
  // Positions are local, so the trail and its markers need a common parent to line up. With start
  // x 0 and end x 10, a value of 0.25 gives 2.5, and 1.5 is clamped to 10.
  const engine::Vector3 a = m_TrailStartPos->localPosition();
  const engine::Vector3 b = m_TrailEndPos->localPosition();
  trail->SetLocalPosition(a + (b - a) * t);
}

// Moves the trail to its hide marker but leaves its active state alone.
void CardOpeningVFX::HideTrailVFX() {
  engine::Transform* trail = TransformOf(m_OpenPackTrailVFX);
  if (trail != nullptr && m_TrailHidePos != nullptr) trail->SetLocalPosition(m_TrailHidePos->localPosition());
}

void CardOpeningVFX::PlayNewCardVFX() {
  Show(m_NewCardExplosionVFX, false);
  Show(m_NewCardExplosionVFX, true);
}
