/*
 * Checks timed interface effects and the object pool in worlds stepped frame by frame. The
 * particle fixture builds a camera and two parked effects by hand; its tests then spawn moves
 * through static calls and watch position, activity and the camera as time passes. The pool test
 * lets the pool fill itself, drains it, and hands one object back to see it reused.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Transform.h"
#include "game/services/PoolingManager.h"
#include "game/services/UIParticleManager.h"
#include "tests/game/support/GameWorld.h"

namespace {

class Particles : public ::testing::Test {
 protected:
  Particles() {
    engine::GameObject& root = g.world.CreateObject("UIParticles");
    manager = &root.AddComponent<UIParticleManager>();
    manager->m_Camera = &g.world.CreateObject("Camera", &root);
    for (const char* name : {"Firework", "StarStream"}) {
      engine::GameObject& effect = g.world.CreateObject(name, &root);
      effect.AddComponent<engine::Transform>().SetLocalPosition({1.0f, 2.0f, 0.0f});
      effect.SetActive(false);
      manager->m_ParticleList.push_back(&effect);
    }
    // Entry i belongs to m_ParticleList[i], so StarStream, at index 1, goes off after 1 s.
    manager->m_DeactivateTimeList = {2.0f, 1.0f};
    manager->m_Camera->SetActive(false);
    g.Frame();
  }
  engine::Transform& Star() const { return *manager->m_ParticleList[1]->GetComponent<engine::Transform>(); }

  GameWorld g;
  UIParticleManager* manager = nullptr;
};

TEST_F(Particles, AMovingEffectTravelsThenItsCameraGoesOff) {
  // The vector is an offset: from x 1 the effect heads for 1 - 2 = -1 and passes 0 halfway, at
  // 0.25 s. The three waits add up to 1.05 s, just past its 1 s on time.
  UIParticleManager::SpawnParticleMove(EParticleType::StarStream, {-2.0f, 0.0f, 0.0f}, 0.5f);
  EXPECT_TRUE(manager->m_Camera->activeSelf());
  EXPECT_TRUE(manager->m_ParticleList[1]->activeSelf());
  g.Seconds(0.25);
  EXPECT_NEAR(Star().localPosition().x, 0.0f, 0.05f);
  g.Seconds(0.5);
  EXPECT_FLOAT_EQ(Star().localPosition().x, -1.0f);
  g.Seconds(0.3);
  EXPECT_FALSE(manager->m_HasActiveParticle);
  EXPECT_FALSE(manager->m_Camera->activeSelf());
  EXPECT_FLOAT_EQ(Star().localPosition().x, 1.0f) << "back on its start";
}

TEST_F(Particles, ASecondMoveSendsTheFirstBackToItsStart) {
  UIParticleManager::SpawnParticleMove(EParticleType::StarStream, {-2.0f, 0.0f, 0.0f}, 0.5f);
  g.Seconds(0.25);
  // Starts while the first move is halfway, near x 0. The duration of 0 gives the lerp speed 100,
  // which gets there within two frames, at y 2 + 4 = 6.
  UIParticleManager::SpawnParticleMove(EParticleType::StarStream, {0.0f, 4.0f, 0.0f}, 0.0f);
  EXPECT_FLOAT_EQ(manager->m_StartPos.x, 1.0f) << "the new move starts where the first began";
  EXPECT_FLOAT_EQ(manager->m_LerpSpeed, 100.0f);
  g.Frame(2);
  EXPECT_FLOAT_EQ(Star().localPosition().y, 6.0f);
  EXPECT_FLOAT_EQ(Star().localPosition().x, 1.0f);
}

TEST(Pool, HandsOutParkedObjectsUntilNoneIsFree) {
  GameWorld g;
  engine::GameObject& root = g.world.CreateObject("Pool");
  auto& pool = root.AddComponent<PoolingManager>();
  // Set before the first frame, since the pool makes its objects during the frames that follow.
  pool.m_ExplosionFXInitCount = 3;
  g.Seconds(0.2);
  ASSERT_NE(g.world.Find("PoolingObject_Grp"), nullptr);
  ASSERT_EQ(pool.Pool(PoolObjectType::explosionFX).size(), 3u);
  EXPECT_TRUE(pool.Pool(PoolObjectType::slashHitFX).empty());
  for (engine::GameObject* parked : pool.Pool(PoolObjectType::explosionFX)) EXPECT_FALSE(parked->activeSelf());
  engine::GameObject& target = g.world.CreateObject("Target");
  target.AddComponent<engine::Transform>().SetLocalPosition({5.0f, 6.0f, 0.0f});
  // The target wins over the given position: x becomes 5, not 1.
  engine::GameObject* first = PoolingManager::ActivateObject(PoolObjectType::explosionFX, {1, 1, 0}, {}, target.GetComponent<engine::Transform>());
  ASSERT_NE(first, nullptr);
  g.Frame();
  EXPECT_FLOAT_EQ(first->GetComponent<engine::Transform>()->position().x, 5.0f) << "follows its target";
  EXPECT_NE(PoolingManager::ActivateObject(PoolObjectType::explosionFX, {}, {}), nullptr);
  EXPECT_NE(PoolingManager::ActivateObject(PoolObjectType::explosionFX, {}, {}), nullptr);
  EXPECT_EQ(PoolingManager::ActivateObject(PoolObjectType::explosionFX, {}, {}), nullptr);
  EXPECT_EQ(PoolingManager::ActivateObject(PoolObjectType::none, {}, {}), nullptr);
  PoolingManager::DeactivateObject(first);
  g.Frame();
  EXPECT_FLOAT_EQ(first->GetComponent<engine::Transform>()->localPosition().x, 9999.0f);
  // The other two are still out, so the returned object is the only free one.
  EXPECT_EQ(PoolingManager::ActivateObject(PoolObjectType::explosionFX, {}, {}), first);
}

}  // namespace
