#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Vector.h"
#include "game/core/CSingleton.h"
#include "game/services/EParticleType.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Plays one interface particle effect at a time in front of the screens, seen through a camera that is on only
// while an effect shows, and can carry the effect across the screen while it plays.
class UIParticleManager final : public CSingleton<UIParticleManager> {
 public:
  static void SpawnParticle(EParticleType particleType);
  static void SpawnParticleMove(EParticleType particleType, engine::Vector3 movePos, float time);
  [[nodiscard]] nlohmann::json Dump() const;

  engine::GameObject* m_Camera = nullptr;
  std::vector<engine::GameObject*> m_ParticleList;
  std::vector<float> m_DeactivateTimeList;
  bool m_HasActiveParticle = false;
  float m_Timer = 0.0f;
  float m_DeactivateTime = 3.0f;
  bool m_IsLerp = false;
  float m_LerpTimer = 0.0f;
  float m_LerpSpeed = 1.0f;
  engine::Vector3 m_StartPos{};
  engine::Vector3 m_TargetPos{};
  engine::Transform* m_CurrentParticleTransform = nullptr;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Show(EParticleType particleType);
  void Advance(float dt);
};
