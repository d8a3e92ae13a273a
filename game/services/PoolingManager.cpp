/*
 * Builds fixed sets of effect objects at start and lends them out by switching them active. An
 * object's active flag is the only record of whether it is in use, so returning one means
 * deactivating it, and no separate free list exists. Until the creation routine has filled a list,
 * requests for that kind get null.
 */
#include "game/services/PoolingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Transform.h"
#include "game/services/FollowObject.h"

namespace {

const std::vector<engine::GameObject*>& NoObjects() {
  static const std::vector<engine::GameObject*> none;
  return none;
}

}  // namespace

void PoolingManager::Start() { StartRoutine(CreatePool()); }

// Spread over three short steps so the start-up frame does not make every object at once.
engine::Routine PoolingManager::CreatePool() {
  co_await engine::Wait{0.02f};
  // A parent assigned beforehand is used as it is; only one made here is marked to survive scene
  // loads.
  if (m_PoolParent == nullptr) {
    m_PoolParent = &world().CreateObject("PoolingObject_Grp");
    world().DontDestroyOnLoad(*m_PoolParent);
  }
  co_await engine::Wait{0.02f};
  Fill(m_SlashHitFXList, m_PoolFX.m_SlashHitFX, m_SlashHitFXInitCount);
  co_await engine::Wait{0.02f};
  Fill(m_ExplosionFXList, m_PoolFX.m_ExplosionFX, m_ExplosionFXInitCount);
}

void PoolingManager::Fill(std::vector<engine::GameObject*>& list, const PoolFX_SO::Template& make, int count) {
  for (int i = 0; i < count; ++i) {
    engine::GameObject& object =
        make ? make(*m_PoolParent) : world().CreateObject("PooledFX", m_PoolParent);
    if (object.parent() != m_PoolParent) object.SetParent(m_PoolParent);
    // ActivateObject uses the transform without a check, so each pooled object must leave here
    // with one.
    if (object.GetComponent<engine::Transform>() == nullptr) object.AddComponent<engine::Transform>();
    object.GetComponent<engine::Transform>()->SetLocalPosition(kParkingPosition);
    object.SetActive(false);
    list.push_back(&object);
  }
}

const std::vector<engine::GameObject*>& PoolingManager::Pool(PoolObjectType objectType) const {
  switch (objectType) {
    case PoolObjectType::slashHitFX: return m_SlashHitFXList;
    case PoolObjectType::explosionFX: return m_ExplosionFXList;
    default: return NoObjects();
  }
}

// Hands out the first inactive object of the kind, or null when all are in use. The pool never
// grows: with 10 explosions active, an eleventh request gets nothing, so callers must handle null.
engine::GameObject* PoolingManager::ActivateObject(PoolObjectType objectType, engine::Vector3 position,
                                                   engine::Vector3 rotation, engine::Transform* followTarget) {
  PoolingManager* self = Instance();
  if (self == nullptr) return nullptr;
  for (engine::GameObject* object : self->Pool(objectType)) {
    if (object->activeSelf()) continue;
    auto* transform = object->GetComponent<engine::Transform>();
    // Placed before it is switched on, so the effect does not start at the parking position.
    transform->SetPosition(position);
    transform->SetLocalEulerAngles(rotation);
    object->SetActive(true);
    if (followTarget != nullptr) {
      auto* follow = object->GetComponent<FollowObject>();
      // The follower is added on first need and stays on the object for later uses.
      if (follow == nullptr) follow = &object->AddComponent<FollowObject>();
      follow->SetFollowTarget(followTarget);
    }
    return object;
  }
  return nullptr;
}

void PoolingManager::DeactivateObject(engine::GameObject* gameobject) {
  if (gameobject == nullptr) return;
  if (auto* transform = gameobject->GetComponent<engine::Transform>()) transform->SetLocalPosition(kParkingPosition);
  // Clearing the target keeps a later use without one from being pulled to the old target's
  // position.
  if (auto* follow = gameobject->GetComponent<FollowObject>()) follow->SetFollowTarget(nullptr);
  gameobject->SetActive(false);
}
