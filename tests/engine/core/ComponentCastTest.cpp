#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

struct Plain : engine::Component {};
struct Special : Plain {};
struct Other : engine::Component {};
// A listener interface first, so the component part sits away from the start of the object.
struct Listener {
  virtual ~Listener() = default;
  int heard = 0;
};
struct Both : Listener, engine::Component {};

// Asked twice: the second answer comes from what the first one remembered.
TEST(ComponentCast, AComponentIsFoundAsItsOwnTypeAndAsItsBasesOnlyAndAtItsOwnAddress) {
  engine::World world;
  engine::GameObject& obj = world.CreateObject("Obj");
  auto& other = obj.AddComponent<Other>();
  auto& both = obj.AddComponent<Both>();
  auto& special = obj.AddComponent<Special>();
  engine::GameObject& bare = world.CreateObject("Bare");
  bare.AddComponent<Other>();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(obj.GetComponent<Other>(), &other);
    EXPECT_EQ(obj.GetComponent<Both>(), &both);
    EXPECT_EQ(obj.GetComponent<Plain>(), &special);
    EXPECT_EQ(obj.GetComponent<Special>(), &special);
    EXPECT_EQ(bare.GetComponent<Plain>(), nullptr);
    EXPECT_EQ(bare.GetComponent<Both>(), nullptr);
    EXPECT_EQ(world.FindComponents<Plain>(), (std::vector<Plain*>{&special}));
    EXPECT_EQ(world.FindComponents<engine::Component>().size(), 4u);
  }
}

}  // namespace
