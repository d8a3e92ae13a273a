/*
 * Drives an animation state machine by triggers, by exit time and by direct Play calls. SetTrigger
 * only marks a trigger; World::Tick takes the transition and uses the trigger up. Play enters a
 * state immediately. The states' clips change the x scale, so reading the scale shows how far the
 * current state has run.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/ui/Animator.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorController;
using engine::GameObject;
using engine::World;

// The scale runs in a straight line from one value to the other over the whole length, so each
// scale in a rising clip belongs to one moment.
std::shared_ptr<const AnimationClip> ScaleClip(const char* name, float length, float from, float to) {
  AnimationClip clip{name, length};
  clip.Track("", AnimatedProperty::ScaleX, {{0, from}, {length, to}});
  return std::make_shared<const AnimationClip>(clip);
}

// A card group: idles, celebrates a new card on "IsNewCard" and goes back by itself; "Reset" from anywhere.
struct AnimatorScene {
  World world;
  engine::Canvas& canvas = engine::Canvas::Create(world, "Canvas");
  GameObject& group = uitest::Box(canvas.gameObject(), "CardGrp", {0, 0}, {100, 100});
  Animator& animator = group.AddComponent<Animator>();

  AnimatorScene() {
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {{"Idle", ScaleClip("Idle", 1.0f, 1.0f, 1.0f), 1.0f, true},
                          {"NewCard", ScaleClip("NewCard", 0.9f, 1.0f, 1.9f)},
                          {"Flip", ScaleClip("Flip", 2.0f, 0.0f, 2.0f)}};
    // An empty trigger with exit time 1 leaves the state once its clip has run through; an empty
    // source state matches any state.
    controller->transitions = {{"Idle", "NewCard", "IsNewCard"},
                               {"NewCard", "Idle", "", true, 1.0f},
                               {"", "Idle", "Reset"}};
    animator.SetController(controller);
  }
  float scale() const { return group.GetComponent<engine::RectTransform>()->localScale().x; }
};

TEST(Animator, TriggerMovesAlongItsTransitionAndExitTimeBringsItBack) {
  AnimatorScene s;
  // Idle is entered as soon as the controller is set, before any tick.
  EXPECT_TRUE(s.animator.IsInState("Idle"));
  s.animator.SetTrigger("IsNewCard");
  s.world.Tick(0.1f);
  EXPECT_TRUE(s.animator.IsInState("NewCard"));
  EXPECT_FALSE(s.animator.IsTriggerSet("IsNewCard"));  // used up
  // The tick that took the transition did not count towards NewCard: 0.45 of 0.9 s is exactly
  // half, and the scale is 1 + 0.9 × 0.5 = 1.45.
  s.world.Tick(0.45f);
  EXPECT_NEAR(s.animator.CurrentStateInfo().normalizedTime, 0.5f, 1e-5f);
  EXPECT_NEAR(s.scale(), 1.45f, 1e-5f);
  // Brings NewCard to 0.95 s, past its 0.9 s, so the exit transition fires.
  s.world.Tick(0.5f);
  EXPECT_EQ(s.animator.CurrentStateInfo().name, "Idle");
}

TEST(Animator, TriggerWaitsForAStateThatCanUseIt) {
  AnimatorScene s;
  s.animator.Play("Flip");
  s.animator.SetTrigger("IsNewCard");
  s.world.Tick(0.1f);
  EXPECT_TRUE(s.animator.IsInState("Flip"));
  // Flip has no transition on this trigger, so it stays set instead of being lost.
  EXPECT_TRUE(s.animator.IsTriggerSet("IsNewCard"));
  s.animator.SetTrigger("Reset");  // from any state
  s.world.Tick(0.1f);
  // One tick takes one transition: the waiting trigger could already lead on to NewCard, but that
  // happens on the next tick.
  EXPECT_TRUE(s.animator.IsInState("Idle"));
  s.world.Tick(0.1f);
  EXPECT_TRUE(s.animator.IsInState("NewCard"));
}

TEST(Animator, SpeedZeroHoldsThePoseForScrubbing) {
  AnimatorScene s;
  s.animator.SetSpeed(0.0f);
  for (const float t : {0.25f, 0.5f, 0.75f}) {
    ASSERT_TRUE(s.animator.Play("Flip", t));
    // At normal speed this would move the two-second clip on by a quarter. At speed zero both pose
    // and time stay put, and the reported length is still 2.
    s.world.Tick(0.5f);
    EXPECT_FLOAT_EQ(s.scale(), 2.0f * t);
    EXPECT_FLOAT_EQ(s.animator.CurrentStateInfo().normalizedTime, t);
    EXPECT_FLOAT_EQ(s.animator.CurrentStateInfo().length, 2.0f);
  }
}

TEST(Animator, UnknownStateOrTriggerWarns) {
  AnimatorScene s;
  s.animator.Play("Flip", 0.5f);
  engine::LogCapture log;
  EXPECT_FALSE(s.animator.Play("HandOpenPackAnim"));
  // SetTrigger returns nothing that is checked here, so the log is what shows the unknown name was
  // noticed.
  s.animator.SetTrigger("Nope");
  EXPECT_TRUE(log.Contains("no state \"HandOpenPackAnim\""));
  EXPECT_TRUE(log.Contains("no transition on trigger \"Nope\""));
  EXPECT_TRUE(s.animator.IsInState("Flip"));
  // Flip still stands at its half-way pose, 2 × 0.5 = 1.
  EXPECT_FLOAT_EQ(s.scale(), 1.0f);
}

}  // namespace
