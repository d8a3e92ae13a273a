#pragma once

#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "game/core/CSingleton.h"
#include "game/services/PoolFX_SO.h"
#include "game/services/PoolObjectType.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Effect objects made once at start, parked out of sight and handed out on request, so an effect never costs
// an object's creation in the middle of play.
class PoolingManager final : public CSingleton<PoolingManager> {
 public:
  static engine::GameObject* ActivateObject(PoolObjectType objectType, engine::Vector3 position,
                                            engine::Vector3 rotation, engine::Transform* followTarget = nullptr);
  static void DeactivateObject(engine::GameObject* gameobject);
  [[nodiscard]] const std::vector<engine::GameObject*>& Pool(PoolObjectType objectType) const;

  static constexpr engine::Vector3 kParkingPosition{9999.0f, 9999.0f, 0.0f};

  PoolFX_SO m_PoolFX;
  int m_SlashHitFXInitCount = 0;
  int m_ExplosionFXInitCount = 10;
  engine::GameObject* m_PoolParent = nullptr;  // "PoolingObject_Grp", kept across scene loads

 protected:
  void Start() override;

 private:
  engine::Routine CreatePool();
  void Fill(std::vector<engine::GameObject*>& list, const PoolFX_SO::Template& make, int count);

  std::vector<engine::GameObject*> m_SlashHitFXList;
  std::vector<engine::GameObject*> m_ExplosionFXList;
};
