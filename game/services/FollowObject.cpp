/*
 * Copies the target's position onto its own transform each update; rotation and scale stay
 * untouched.
 */
#include "game/services/FollowObject.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Transform.h"

void FollowObject::Update() {
  if (m_FollowTarget == nullptr) return;
  if (auto* own = gameObject().GetComponent<engine::Transform>()) own->SetPosition(m_FollowTarget->position());
}
