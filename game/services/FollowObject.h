#pragma once

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

// Keeps its object on a target's position every frame while it has one.
class FollowObject final : public engine::Component {
 public:
  void SetFollowTarget(engine::Transform* target) { m_FollowTarget = target; }
  engine::Transform* m_FollowTarget = nullptr;

 protected:
  void Update() override;
};
