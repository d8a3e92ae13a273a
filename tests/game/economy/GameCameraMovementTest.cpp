/*
 * Checks how the camera pans with a finger, stays within its limits, and moves to a focus object
 * and back. The harness feeds pointer input and steps frames; drags change a wanted position, and
 * the transform eases towards it over later frames. That is why wanted positions are compared
 * closely at once, while the transform is read after a few seconds with a tolerance.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Transform.h"
#include "game/cards/GameCameraMovement.h"
#include "game/services/TouchManager.h"
#include "tests/game/economy/EconomyWorld.h"

namespace {

// A camera free to move between -1 and 1 sideways, starting with a 40 degree field of view. The
// lens and camera pointers refer to components on the same object as the movement.
struct Rig {
  explicit Rig(EconomyWorld& g) : world(g) {
    engine::Screen::Of(g.world).SetSize(1080, 1920);
    TouchManager::Get();
    engine::GameObject& object = g.world.CreateObject("Camera");
    lens = &object.AddComponent<engine::Transform>();
    camera = &object.AddComponent<engine::Camera>();
    camera->SetFieldOfView(40.0f);
    move = &object.AddComponent<GameCameraMovement>();
    move->m_Camera = lens;
    move->m_CameraComp = camera;
    move->m_MinPosX = -1.0f;
    move->m_MaxPosX = 1.0f;
    move->m_MaxPosY = 0.0f;
  }
  // A horizontal drag of `dx` pixels, optionally kept pressed at the end.
  void Drag(float dx, int frames, bool release = true) {
    auto& input = engine::Input::Of(world.world);
    input.FeedPointerDown({540, 960});
    world.Frame();
    for (int i = 1; i <= frames; ++i) {
      // Positions run far past the 1080 pixel width: 6000 pixels over 30 frames is 200 a frame,
      // ending at 6540.
      input.FeedPointerMove({540 + dx * static_cast<float>(i) / static_cast<float>(frames), 960});
      world.Frame();
    }
    if (!release) return;
    input.FeedPointerUp({540 + dx, 960});
    world.Frame();
  }
  EconomyWorld& world;
  engine::Transform* lens = nullptr;
  engine::Camera* camera = nullptr;
  GameCameraMovement* move = nullptr;
};

TEST(GameCameraMovement, BeforeTheTutorialEndsTheCameraNeitherPansNorFollows) {
  EconomyWorld g;
  // The world marks the tutorial as done, so this has to be undone here before the camera is
  // built.
  CPlayerData::S().m_HasFinishedTutorial = false;
  Rig rig(g);
  engine::GameObject& target = g.world.CreateObject("Target");
  auto& t = target.AddComponent<engine::Transform>();
  t.SetLocalPosition({0.8f, 0.0f, 0.0f});
  rig.Drag(3000.0f, 20);
  rig.move->SetViewObject(&t, 40.0f, true);
  g.Seconds(2);
  // Both the drag and the focus on an object at 0.8 must be ignored, so the position is exactly 0
  // with no tolerance.
  EXPECT_EQ(rig.lens->localPosition().x, 0.0f);
}

TEST(GameCameraMovement, DraggingPastTheEndOvershootsByTheHardLimitAndSettlesBack) {
  EconomyWorld g;
  Rig rig(g);
  rig.Drag(6000.0f, 30, false);
  // While the finger is held, the position may pass the limit of 1.0 by 0.1 and no more, however
  // long the drag.
  EXPECT_FLOAT_EQ(rig.move->m_PosX, 1.1f);
  engine::Input::Of(g.world).FeedPointerUp({6540, 960});
  g.Seconds(3);
  EXPECT_FLOAT_EQ(rig.move->m_PosX, 1.0f);
  EXPECT_NEAR(rig.lens->localPosition().x, 1.0f, 0.01f);
  rig.Drag(-9000.0f, 30);
  // The release frame alone brings the wanted position back to the limit; no settling time is
  // given here.
  EXPECT_FLOAT_EQ(rig.move->m_PosX, -1.0f);
}

TEST(GameCameraMovement, EndingAFocusReturnsToWhereItWasAndIgnoresDragsOnTheWay) {
  EconomyWorld g;
  Rig rig(g);
  rig.move->m_PosX = 0.5f;
  // Lets the transform catch up with 0.5, so the focus starts from a settled view.
  g.Seconds(3);
  engine::GameObject& target = g.world.CreateObject("Target");
  auto& t = target.AddComponent<engine::Transform>();
  t.SetLocalPosition({-0.9f, 0.0f, 0.0f});
  rig.move->SetViewObject(&t, 30.0f, true);
  g.Seconds(3);
  EXPECT_NEAR(rig.lens->localPosition().x, -0.9f, 0.01f);
  EXPECT_NEAR(rig.camera->fieldOfView(), 30.0f, 0.1f);
  // A null target ends the focus. The wanted position is 0.5 again straight away, while the
  // transform still has to travel back from -0.9.
  rig.move->SetViewObject(nullptr, 40.0f, true);
  EXPECT_TRUE(rig.move->m_IsLerpinggBackToLastPos);
  // A drag on the way back is ignored (stepped by hand, so the finger's own speed-up does not apply).
  const float back = rig.move->m_PosX;
  EXPECT_NEAR(back, 0.5f, 1e-3f);
  TouchManager::Get().m_FreeDragRatioX = -0.5f;
  rig.move->Step(1.0f / 60.0f);
  EXPECT_EQ(rig.move->m_PosX, back);
  // The ratio lives in the shared touch manager, so it is cleared before normal frames resume;
  // otherwise the drag could continue once the way back is over.
  TouchManager::Get().m_FreeDragRatioX = 0.0f;
  g.Seconds(3);
  EXPECT_FALSE(rig.move->m_IsLerpinggBackToLastPos);
  EXPECT_NEAR(rig.lens->localPosition().x, 0.5f, 0.01f);
  EXPECT_NEAR(rig.camera->fieldOfView(), 40.0f, 0.1f);
}

TEST(GameCameraMovement, ARequestForTheDefaultViewNeverNarrowsAWiderOne) {
  EconomyWorld g;
  Rig rig(g);
  rig.camera->SetFieldOfView(45.0f);
  rig.move->m_FocusTargetFOV = 45.0f;
  engine::GameObject& target = g.world.CreateObject("Target");
  auto& t = target.AddComponent<engine::Transform>();
  rig.move->SetViewObject(&t, 40.0f, true);
  // A request for 40 leaves the wider 45 alone, yet the 30 asked for in the focus test above does
  // narrow the view. The exception therefore belongs to the default value, not to narrowing in
  // general.
  EXPECT_EQ(rig.move->m_FocusTargetFOV, 45.0f);
  rig.move->SetViewObject(&t, 50.0f, true);
  EXPECT_EQ(rig.move->m_FocusTargetFOV, 50.0f);
}

}  // namespace
