/*
 * Checks how fed pointer, touch and key events turn into per-frame input state. Feeding only
 * queues an event; the next world.Tick makes it visible, and the tick after that clears the
 * one-frame down, up and ended states. Each test therefore feeds, ticks and then reads, in that
 * order.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Input.h"

namespace {

using engine::TouchPhase;

TEST(Input, FedEventsShowFromTheNextFrameForOneFrame) {
  engine::World world;
  auto& input = engine::Input::Of(world);
  input.FeedPointerDown({10, 20});
  EXPECT_FALSE(input.GetPointerDown());  // not before the frame
  world.Tick(1.0f / 60);
  EXPECT_TRUE(input.GetPointerDown());
  EXPECT_TRUE(input.GetPointer());
  EXPECT_EQ(input.pointerPosition(), (engine::Vector2{10, 20}));
  world.Tick(1.0f / 60);
  EXPECT_FALSE(input.GetPointerDown());
  // Down lasts one frame, but held stays true until an up event is taken in.
  EXPECT_TRUE(input.GetPointer());
  input.FeedPointerUp({30, 20});
  world.Tick(1.0f / 60);
  EXPECT_TRUE(input.GetPointerUp());
  EXPECT_FALSE(input.GetPointer());
}

TEST(Input, TouchesMoveThroughTheirPhasesAndLeave) {
  engine::World world;
  auto& input = engine::Input::Of(world);
  input.FeedTouch(0, TouchPhase::Began, {0, 0});
  input.FeedTouch(1, TouchPhase::Began, {50, 50});
  world.Tick(1.0f / 60);
  EXPECT_EQ(input.touchCount(), 2);
  input.FeedTouch(0, TouchPhase::Moved, {5, 0});
  input.FeedTouch(0, TouchPhase::Moved, {12, 0});
  world.Tick(1.0f / 60);
  EXPECT_EQ(input.FindTouch(0)->phase, TouchPhase::Moved);
  // Two moves within one frame add up: the delta runs from 0 to 12, not from 5 to 12.
  EXPECT_FLOAT_EQ(input.FindTouch(0)->deltaPosition.x, 12.0f);
  // Nothing was fed for this touch in the frame, so it turns from Began to Stationary.
  EXPECT_EQ(input.FindTouch(1)->phase, TouchPhase::Stationary);
  input.FeedTouch(1, TouchPhase::Ended, {50, 50});
  world.Tick(1.0f / 60);
  // An ended touch stays listed for one frame so that game code can see it end; the next tick
  // removes it.
  EXPECT_EQ(input.FindTouch(1)->phase, TouchPhase::Ended);
  world.Tick(1.0f / 60);
  EXPECT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.FindTouch(1), nullptr);
}

TEST(Input, AKeyHeldDoesNotGoDownAgain) {
  engine::World world;
  auto& input = engine::Input::Of(world);
  input.FeedKeyDown(engine::KeyCode::Escape);
  world.Tick(1.0f / 60);
  EXPECT_TRUE(input.BackKeyDown());
  input.FeedKeyDown(engine::KeyCode::Escape);  // key repeat
  world.Tick(1.0f / 60);
  EXPECT_FALSE(input.BackKeyDown());
  EXPECT_TRUE(input.GetKey(engine::KeyCode::Escape));
}

}  // namespace
