/*
 * Builds the particle layer and fills in the prefab slots of the effect pool. Each burst is made
 * once, with its stars as children and one clip that moves, turns and fades them, then left
 * switched off. The bursts go to the particle manager as a list, with a matching list of times.
 * The pool gets functions instead of objects, so nothing of a pooled effect exists until one is
 * called.
 */
#include "game/scene/collection/UIParticlesBuilder.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/economy/EconomyWidgets.h"
#include "game/services/PoolingManager.h"
#include "game/services/UIParticleManager.h"

using W = EconomyWidgets;
using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;

namespace {

// A burst of stars that spread out from the effect's centre and fade, over `seconds`.
engine::GameObject& StarBurst(engine::GameObject& parent, const std::string& name, int stars, float reach,
                              float seconds, engine::Color tint) {
  engine::GameObject& effect = W::Node(parent, name, {0.0f, 0.0f}, {10.0f, 10.0f});
  effect.AddComponent<engine::CanvasGroup>();
  AnimationClip play("Play", seconds);
  // Full brightness lasts for the first 60% of the time: a burst of 1.6 s stays opaque until 0.96
  // s and reaches zero at 1.6 s.
  play.Track("", AnimatedProperty::Alpha, AnimationCurve{{0.0f, 1.0f}, {seconds * 0.6f, 1.0f}, {seconds, 0.0f}});
  for (int i = 0; i < stars; ++i) {
    // Spreads the stars evenly round a full circle. With 8 stars, star 2 gets a quarter turn, so
    // it travels straight up by the whole reach.
    const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(stars);
    // The same string names the child and addresses its tracks, so the two must stay equal or the
    // star would not move.
    const std::string star = "Star" + std::to_string(i);
    W::Picture(effect, star, "fx_star", {0.0f, 0.0f}, {70.0f, 70.0f}).SetColor(tint);
    play.Track(star, AnimatedProperty::AnchoredX, AnimationCurve{{0.0f, 0.0f}, {seconds, reach * std::cos(angle)}});
    play.Track(star, AnimatedProperty::AnchoredY, AnimationCurve{{0.0f, 0.0f}, {seconds, reach * std::sin(angle)}});
    play.Track(star, AnimatedProperty::RotationZ, AnimationCurve{{0.0f, 0.0f}, {seconds, 180.0f}});
  }
  auto& anim = effect.AddComponent<engine::Animation>();
  anim.AddClip(std::move(play));
  anim.SetDefaultClip("Play", false);
  effect.SetActive(false);
  return effect;
}

}  // namespace

void BuildUIParticles(engine::GameObject& canvas) {
  engine::GameObject& root = W::Layer(canvas, "UIParticles");
  auto& particles = root.AddComponent<UIParticleManager>();
  // The particle "camera": the layer the effects are seen through, switched on while one plays.
  engine::GameObject& view = W::Layer(root, "ParticleCamera");
  particles.m_Camera = &view;
  // Effects are moved in the particle world's units, a hundred canvas units each: the stage scales them up and
  // each effect scales its own stars back down.
  engine::GameObject& stage = W::Node(view, "Stage", {0.0f, 80.0f}, {10.0f, 10.0f});
  // The two scales cancel out: 100 times 0.01 is 1, so a reach of 460 still covers 460 canvas
  // units, while moving an effect by 1 shifts it by 100.
  stage.GetComponent<engine::RectTransform>()->SetLocalScale({100.0f, 100.0f, 1.0f});
  engine::GameObject& firework = StarBurst(stage, "ArenaRankUpFirework", 14, 460.0f, 1.6f, {1.0f, 0.85f, 0.35f, 1.0f});
  engine::GameObject& stream = StarBurst(stage, "StarStream", 8, 220.0f, 0.9f, {1.0f, 1.0f, 1.0f, 1.0f});
  for (engine::GameObject* effect : {&firework, &stream})
    effect->GetComponent<engine::RectTransform>()->SetLocalScale({0.01f, 0.01f, 1.0f});
  particles.m_ParticleList = {&firework, &stream};
  // In the order of the list above. Both times outlast their clips: 2.0 s against 1.6 s, and 1.0 s
  // against 0.9 s.
  particles.m_DeactivateTimeList = {2.0f, 1.0f};
  view.SetActive(false);

  auto& pool = root.AddComponent<PoolingManager>();
  auto effect = [](const char* name, const char* sprite) {
    // Captures plain pointers, which is sound only because the names passed in are string literals
    // that live as long as the program.
    return [name, sprite](engine::GameObject& parent) -> engine::GameObject& {
      return W::Picture(parent, name, sprite, {0.0f, 0.0f}, {120.0f, 120.0f}).gameObject();
    };
  };
  pool.m_PoolFX.m_SlashHitFX = effect("SlashHitFX", "fx_star");
  pool.m_PoolFX.m_ExplosionFX = effect("ExplosionFX", "card_glow");
}
