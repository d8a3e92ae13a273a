/*
 * Plays and samples keyframed clips on a small card hierarchy, then reads the pose back from the
 * components. A clip's tracks address objects by path relative to the one holding the Animation.
 * Play starts a clip that World::Tick moves forward, while SampleAt only sets a pose. Events and
 * completions go to listeners, which write into one shared list so that their order can be checked
 * too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Animation.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::AnimatedProperty;
using engine::Animation;
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::GameObject;
using engine::World;

// A card with a glow child and an icon child, and a one-second "Pop": scale 0 → 2, glow fading in, the icon's
// sprite swapped half-way, the glow shown from 0.2 s on, and an event at 0.5 s.
struct AnimScene {
  World world;
  // Members are initialised from top to bottom and each uses those above it, so their order cannot
  // be changed freely.
  engine::Canvas& canvas = engine::Canvas::Create(world, "Canvas");
  GameObject& card = uitest::Box(canvas.gameObject(), "Card", {0, 0}, {200, 300});
  GameObject& glow = uitest::Box(card, "Glow", {0, 0}, {220, 320});
  GameObject& icon = uitest::Box(card, "Icon", {0, 0}, {50, 50});
  engine::CanvasGroup& glowGroup = glow.AddComponent<engine::CanvasGroup>();
  Animation& anim = card.AddComponent<Animation>();
  std::vector<std::string> heard;

  AnimScene() {
    AnimationClip pop{"Pop", 1.0f};
    // Keys are time and value pairs, and an empty path means the card itself. "Missing/Child"
    // matches no object; that track must be skipped without disturbing the others.
    pop.Track("", AnimatedProperty::ScaleX, {{0, 0}, {1, 2}})
        .Track("Glow", AnimatedProperty::Alpha, {{0, 0}, {1, 1}})
        .Track("Glow", AnimatedProperty::Active,
               AnimationCurve({{0, 0}, {0.2f, 1}}, AnimationCurve::Interpolation::Constant))
        .Track("Missing/Child", AnimatedProperty::ScaleY, {{0, 5}})
        .Sprites("Icon", {{0, "egg"}, {0.5f, "hatched"}})
        .Event(0.5f, "Half");
    anim.AddClip(pop);
    // The listeners capture this, so the scene has to stay where it was built.
    anim.onComplete.AddListener([this](const std::string& n) { heard.push_back("done:" + n); });
    anim.onEvent.AddListener([this](const std::string& n) { heard.push_back("event:" + n); });
  }
  float scale() const { return card.GetComponent<engine::RectTransform>()->localScale().x; }
  std::string sprite() const { return icon.GetComponent<engine::Image>()->sprite(); }
};

TEST(Animation, SamplesEveryTrackAtANormalizedTime) {
  struct Case {
    float at;
    float scale, alpha;
    bool glowShown;
    const char* sprite;
  };
  // At 0.25 the linear tracks give 2 × 0.25 = 0.5 for scale and 0.25 for alpha. The glow is
  // already on, as its stepped curve jumped at 0.2, while the sprite waits for 0.5.
  const Case cases[] = {{0.0f, 0.0f, 0.0f, false, "egg"},
                        {0.25f, 0.5f, 0.25f, true, "egg"},
                        {0.5f, 1.0f, 0.5f, true, "hatched"},
                        {1.0f, 2.0f, 1.0f, true, "hatched"},
                        {3.0f, 2.0f, 1.0f, true, "hatched"}};  // past the end holds the last pose
  AnimScene s;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    ASSERT_TRUE(s.anim.SampleAt("Pop", c.at));
    EXPECT_FLOAT_EQ(s.scale(), c.scale);
    EXPECT_FLOAT_EQ(s.glowGroup.alpha(), c.alpha);
    EXPECT_EQ(s.glow.activeSelf(), c.glowShown);
    EXPECT_EQ(s.sprite(), c.sprite);
  }
  // Sampling did not start playback.
  EXPECT_FALSE(s.anim.IsPlaying());
  EXPECT_FLOAT_EQ(s.anim.Length("Pop"), 1.0f);
}

TEST(Animation, PlaysToTheEndThenReportsCompletionOnce) {
  AnimScene s;
  ASSERT_TRUE(s.anim.Play("Pop"));
  EXPECT_FLOAT_EQ(s.scale(), 0.0f);  // the first frame is posed at once
  s.world.Tick(0.4f);
  EXPECT_TRUE(s.anim.IsPlaying("Pop"));
  EXPECT_NEAR(s.scale(), 0.8f, 1e-5f);
  // Reaches 1.1 s, beyond both the event at 0.5 s and the end, so this one tick reports both, the
  // event first.
  s.world.Tick(0.7f);
  EXPECT_FALSE(s.anim.IsPlaying());
  EXPECT_FLOAT_EQ(s.scale(), 2.0f);
  // An extra tick after the end, to show that completion is not reported again.
  s.world.Tick(0.5f);
  EXPECT_EQ(s.heard, (std::vector<std::string>{"event:Half", "done:Pop"}));
}

TEST(Animation, RewindPosesTheStartAndKeepsPlaying) {
  AnimScene s;
  s.anim.Play("Pop");
  s.world.Tick(0.6f);
  s.anim.Rewind();
  EXPECT_FLOAT_EQ(s.scale(), 0.0f);
  EXPECT_EQ(s.sprite(), "egg");
  EXPECT_TRUE(s.anim.IsPlaying());
  // Another 0.6 s from the start crosses 0.5 s a second time but stays short of the end, so no
  // "done" is heard.
  s.world.Tick(0.6f);
  EXPECT_EQ(s.heard, (std::vector<std::string>{"event:Half", "event:Half"}));  // passed again after the rewind
}

TEST(Animation, UnknownClipWarnsAndChangesNothing) {
  AnimScene s;
  s.anim.Play("Pop");
  s.world.Tick(0.3f);
  // Starts after the valid Play, so it holds only what the failing calls log.
  engine::LogCapture log;
  EXPECT_FALSE(s.anim.Play("PackOpenAnim"));
  EXPECT_FALSE(s.anim.SampleAt("PackOpenAnim", 0.5f));
  EXPECT_TRUE(log.Contains("Canvas/Card has no clip \"PackOpenAnim\""));
  EXPECT_TRUE(s.anim.IsPlaying("Pop"));
  // The pose from 0.3 s is untouched: 2 × 0.3 = 0.6.
  EXPECT_NEAR(s.scale(), 0.6f, 1e-5f);
  EXPECT_FLOAT_EQ(s.anim.Length("PackOpenAnim"), 0.0f);
}

TEST(Animation, LoopingClipsWrapAndFireEventsEveryPass) {
  AnimScene s;
  AnimationClip swing{"Swing", 1.0f, engine::WrapMode::PingPong};
  swing.Track("", AnimatedProperty::RotationZ, {{0, 0}, {1, 10}}).Event(0.9f, "Tick");
  s.anim.AddClip(swing);
  s.anim.Play("Swing");
  // A quarter second into the way back the clip stands at 0.75, so the angle is 7.5. One second
  // later, at 2.25 s, it is at 0.25 of the third pass and the angle is 2.5.
  s.world.Tick(1.25f);  // into the way back
  EXPECT_NEAR(s.card.GetComponent<engine::RectTransform>()->localEulerAngles().z, 7.5f, 1e-4f);
  s.world.Tick(1.0f);  // forwards again
  EXPECT_NEAR(s.card.GetComponent<engine::RectTransform>()->localEulerAngles().z, 2.5f, 1e-4f);
  EXPECT_TRUE(s.anim.IsPlaying());
  // Two passes were completed and the third has not reached the event yet. A looping clip reports
  // no completion.
  EXPECT_EQ(s.heard, (std::vector<std::string>{"event:Tick", "event:Tick"}));
}

TEST(Animation, DefaultClipPlaysWhenTheObjectIsShown) {
  AnimScene s;
  s.card.SetActive(false);
  // Set while the card is hidden, so showing it is what starts the clip, without a call to Play or
  // a tick.
  s.anim.SetDefaultClip("Pop");
  s.card.SetActive(true);
  EXPECT_TRUE(s.anim.IsPlaying("Pop"));
}

}  // namespace
