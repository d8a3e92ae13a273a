/*
 * Covers the parts of the engine that live in world space: transforms, cameras and the materials
 * of mesh renderers. Transforms combine with those of their parents, and a camera uses its own
 * object's transform to map world points into its viewport. The expected values are worked out by
 * hand and compared with a small tolerance where trigonometry is involved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Material.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/Transform.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using engine::World;

void ExpectNear(Vector3 a, Vector3 e) {
  EXPECT_NEAR(a.x, e.x, 1e-4f);
  EXPECT_NEAR(a.y, e.y, 1e-4f);
  EXPECT_NEAR(a.z, e.z, 1e-4f);
}

TEST(WorldLayer, TransformsComposeThroughParents) {
  World world;
  GameObject& rig = world.CreateObject("Rig");
  auto& rigT = rig.AddComponent<Transform>();
  rigT.SetLocalPosition({1, 0, 0});
  rigT.SetLocalEulerAngles({0, 0, 90});
  rigT.SetLocalScale({2, 2, 2});
  GameObject& pack = world.CreateObject("Pack", &rig);
  auto& packT = pack.AddComponent<Transform>();
  packT.SetLocalPosition({1, 0, 0});
  // The parent scales first, then turns, then moves: (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0),
  // then (1, 2, 0).
  ExpectNear(packT.position(), {1, 2, 0});
  packT.SetPosition({3, 3, 1});
  ExpectNear(packT.position(), {3, 3, 1});
  // Setting a world position runs the same steps backwards: less the parent's position it is (2,
  // 3, 1), turned back (3, -2, 1), and halved (1.5, -1, 0.5).
  ExpectNear(packT.localPosition(), {1.5f, -1, 0.5f});
}

TEST(WorldLayer, CameraProjectsIntoItsViewport) {
  World world;
  GameObject& obj = world.CreateObject("Camera");
  auto& t = obj.AddComponent<Transform>();
  t.SetLocalPosition({0, 0, -10});
  auto& cam = obj.AddComponent<Camera>();
  cam.SetAspect(1.0f);
  cam.SetFieldOfView(60);
  // The viewport runs from 0 to 1 with its centre at 0.5, and z holds the distance in front of the
  // camera.
  ExpectNear(cam.WorldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 10});
  // 0.5236 is 30 degrees in radians, half of the vertical field of view, so this point lies right
  // on the top edge.
  ExpectNear(cam.WorldToViewportPoint({0, 10 * std::tan(0.5236f), 0}), {0.5f, 1.0f, 10});
  cam.SetFieldOfView(40);  // a narrower view makes the same point sit further out
  // Half the view is now 10 * tan(20°), about 3.64 high, which puts y 3 near 0.91; at 60 degrees
  // it would be near 0.76.
  EXPECT_GT(cam.WorldToViewportPoint({0, 3, 0}).y, 0.9f);
  t.SetLocalPosition({2, 0, -10});  // panning follows the shelf
  EXPECT_NEAR(cam.WorldToViewportPoint({2, 0, 0}).x, 0.5f, 1e-5f);
  cam.SetOrthographic(true);
  cam.SetOrthographicSize(5);
  // The orthographic size is half the height, so with the camera at x 2 the right edge is at 7 and
  // the top at 5. Depth still counts: 4 + 10 = 14.
  ExpectNear(cam.WorldToViewportPoint({7, 5, 4}), {1.0f, 1.0f, 14});
}

TEST(WorldLayer, MainCameraIsTheMarkedOne) {
  World world;
  EXPECT_EQ(Camera::Main(world), nullptr);
  auto& first = world.CreateObject("A").AddComponent<Camera>();
  auto& second = world.CreateObject("B").AddComponent<Camera>();
  // With no camera marked, the first one created stands in.
  EXPECT_EQ(Camera::Main(world), &first);
  second.SetMain(true);
  EXPECT_EQ(Camera::Main(world), &second);
}

TEST(WorldLayer, MaterialsAreSharedAndKeepTextureOffsets) {
  World world;
  auto glow = std::make_shared<engine::Material>("LegendGlow");
  auto& a = world.CreateObject("A").AddComponent<engine::MeshRenderer>();
  auto& b = world.CreateObject("B").AddComponent<engine::MeshRenderer>();
  a.SetMaterial(glow);
  b.SetMaterial(glow);
  EXPECT_EQ(glow->GetTextureOffset("_Texture"), (engine::Vector2{0, 0}));
  EXPECT_EQ(glow->GetTextureScale("_Texture"), (engine::Vector2{1, 1}));
  EXPECT_FLOAT_EQ(glow->GetFloat("_OffsetX"), 0.0f);
  // Written through one renderer and read through the other: material() must hand out the shared
  // object and not a copy.
  a.material()->SetTextureOffset("_Texture", {0.25f, 3.5f});
  a.material()->SetFloat("_OffsetX", 0.25f);
  EXPECT_EQ(b.material()->GetTextureOffset("_Texture"), (engine::Vector2{0.25f, 3.5f}));
  EXPECT_FLOAT_EQ(b.material()->GetFloat("_OffsetX"), 0.25f);
  EXPECT_EQ(glow->mainTextureProperty(), "_Texture");
}

}  // namespace
