/*
 * Runs tweens as entries in a per-world list, stepped by a frame hook that Init() adds once. A
 * factory such as Move() passes Start() a closure that reads the start value; running it yields a
 * second closure that writes the eased value, so the start is read at the first step after any
 * delay. Step() advances the live entries, applies their values and runs completions. Handles
 * carry an id and look the entry up again at each call. Ending a tween just sets a flag, and
 * Step() erases flagged entries after its loop.
 */
#include "engine/services/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float ApplyEase(Ease ease, float t) {
  constexpr float kPi = std::numbers::pi_v<float>;
  constexpr float c1 = 1.70158f, c2 = c1 * 1.525f, c3 = c1 + 1.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    // Dips below zero before rising: t = 0.5 gives about -0.088, so a setter can receive values
    // outside its two ends.
    case Ease::InBack: return c3 * t * t * t - c1 * t * t;
    case Ease::OutBack: return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    case Ease::InOutBack:
      return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2
                      : (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
    case Ease::OutElastic:
      // The formula gives about 1.0005 at t = 1, so the ends are returned exactly.
      if (t == 0.0f || t == 1.0f) return t;
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
    case Ease::OutBounce: {
      // n1 is d1 squared, which makes the arcs join at 1: at t = 2 / d1 the second one gives 0.5 *
      // 0.5 + 0.75 = 1.
      constexpr float n1 = 7.5625f, d1 = 2.75f;
      if (t < 1 / d1) return n1 * t * t;
      if (t < 2 / d1) return n1 * (t - 1.5f / d1) * (t - 1.5f / d1) + 0.75f;
      if (t < 2.5f / d1) return n1 * (t - 2.25f / d1) * (t - 2.25f / d1) + 0.9375f;
      return n1 * (t - 2.625f / d1) * (t - 2.625f / d1) + 0.984375f;
    }
  }
  return t;
}

struct Tween::Entry {
  int id = 0;
  GameObject* target = nullptr;  // compared only, never followed once `life` has expired
  std::weak_ptr<const void> life;
  float duration = 0.0f;
  float delay = 0.0f;
  // Seconds into the current pass, not since the start.
  float elapsed = 0.0f;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  int loopsDone = 0;
  std::function<std::function<void(float)>()> begin;  // reads the start value when the tween starts
  // Empty until EnsureStarted() has run `begin`.
  std::function<void(float)> apply;
  std::function<void()> onComplete;
  bool killed = false;

  [[nodiscard]] bool Alive() const { return !killed && !life.expired(); }
  // loopsDone is 1 during the second pass, so that one and every other after it runs backwards.
  [[nodiscard]] bool Backwards() const { return loopType == LoopType::Yoyo && loopsDone % 2 == 1; }
  void EnsureStarted() {
    if (!apply) apply = begin();
  }
  // Reversing before easing retraces the same curve: with InQuad, a quarter into a backward pass
  // gives 0.75 * 0.75 = 0.5625.
  void ApplyProgress(float progress) { apply(ApplyEase(ease, Backwards() ? 1 - progress : progress)); }
};

struct Tween::State {
  // Held by pointer so that an Entry stays in place when the vector grows; Step() goes on using
  // one after a setter that may have started tweens.
  std::vector<std::unique_ptr<Entry>> entries;
  int nextId = 1;
  bool initialised = false;
};

Tween::State& Tween::StateOf(World& world) { return world.Static<State>(); }

void Tween::Init(World& world) {
  State& state = StateOf(world);
  // A second hook would advance the tweens twice a frame.
  if (state.initialised) return;
  state.initialised = true;
  World* w = &world;
  world.AddFrameHook([w] { Step(*w, w->DeltaTime()); });
}

bool Tween::IsInitialised(World& world) { return StateOf(world).initialised; }

Tween::Entry* Tween::Find(World* world, int id) {
  if (world == nullptr) return nullptr;
  for (auto& e : StateOf(*world).entries)
    if (e->id == id && e->Alive()) return e.get();
  return nullptr;
}

TweenHandle Tween::Start(GameObject& target, const Lifetime& life, float duration,
                         std::function<std::function<void(float)>()> begin) {
  World& world = target.world();
  Init(world);
  State& state = StateOf(world);
  auto entry = std::make_unique<Entry>();
  entry->id = state.nextId++;
  entry->target = &target;
  entry->life = life.Watch();
  // A negative or non-finite duration becomes 0, which completes a pass at the first step.
  entry->duration = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
  entry->begin = std::move(begin);
  const int id = entry->id;
  state.entries.push_back(std::move(entry));
  return TweenHandle(&world, id);
}

void Tween::Step(World& world, float dt) {
  State& state = StateOf(world);
  const size_t count = state.entries.size();  // tweens started by a completion wait for the next frame
  for (size_t i = 0; i < count; ++i) {
    Entry* e = state.entries[i].get();
    if (!e->Alive()) continue;
    float step = dt;
    if (e->delay > 0.0f) {
      e->delay -= step;
      if (e->delay > 0.0f) continue;
      // The time left over from the delay counts: with 0.1 s to wait and a 0.25 s frame, the tween
      // starts 0.15 s in.
      step = -e->delay;
      e->delay = 0.0f;
    }
    e->EnsureStarted();
    e->elapsed += step;
    // A long frame can finish several passes: 2.5 s into three passes of 1 s, progress 1 is
    // applied twice, then 0.5 for the third.
    while (true) {
      const float progress = e->duration <= 0.0f ? 1.0f : std::min(e->elapsed / e->duration, 1.0f);
      e->ApplyProgress(progress);
      if (progress < 1.0f) break;
      ++e->loopsDone;
      if (e->loops >= 0 && e->loopsDone >= e->loops) {
        // Marked before the completion runs, so the action sees the tween as ended and killing it
        // again does not run the completion twice.
        e->killed = true;
        if (e->onComplete) std::function<void()>(e->onComplete)();  // a copy: the action may kill or start tweens
        break;
      }
      if (e->duration <= 0.0f) break;  // an endless loop of nothing advances once a frame
      e->elapsed -= e->duration;
    }
  }
  std::erase_if(state.entries, [](const std::unique_ptr<Entry>& e) { return !e->Alive(); });
}

int Tween::Kill(GameObject& target, bool complete) {
  State& state = StateOf(target.world());
  // Ids are collected first because a completion may start tweens, which would grow the list
  // during the loop. Looking each one up again skips those an earlier completion has ended.
  std::vector<int> ids;
  for (auto& e : state.entries)
    if (e->Alive() && e->target == &target) ids.push_back(e->id);
  for (int id : ids) TweenHandle(&target.world(), id).Kill(complete);
  return static_cast<int>(ids.size());
}

void Tween::KillAll(World& world) {
  // Runs no completions; the entries stay listed until Step() next erases them, though Find() and
  // ActiveCount() skip them at once.
  for (auto& e : StateOf(world).entries) e->killed = true;
}

int Tween::ActiveCount(World& world) {
  int n = 0;
  for (auto& e : StateOf(world).entries) n += e->Alive() ? 1 : 0;
  return n;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto* e = Tween::Find(world_, id_)) e->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (auto* e = Tween::Find(world_, id_)) e->delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
  if (auto* e = Tween::Find(world_, id_)) {
    e->loops = count < 0 ? -1 : std::max(1, count);
    e->loopType = type;
  }
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> action) {
  if (auto* e = Tween::Find(world_, id_)) e->onComplete = std::move(action);
  return *this;
}

bool TweenHandle::IsActive() const { return Tween::Find(world_, id_) != nullptr; }

void TweenHandle::Kill(bool complete) {
  Tween::Entry* e = Tween::Find(world_, id_);
  if (e == nullptr) return;
  e->killed = true;
  if (!complete) return;
  e->EnsureStarted();
  // The end of the last pass: a yoyo played an even number of times ends where it began.
  e->loopsDone = e->loops > 0 ? e->loops - 1 : 0;
  e->ApplyProgress(1.0f);
  if (e->onComplete) std::function<void()>(e->onComplete)();
}

TweenHandle Tween::Float(Transform& owner, float from, float to, float duration, std::function<void(float)> setter) {
  // Here the start value is given, so the owner serves for its lifetime and as the object that
  // Kill() matches.
  return Start(owner.gameObject(), owner.lifetime(), duration, [from, to, setter = std::move(setter)] {
    return std::function<void(float)>([from, to, setter](float k) { setter(from + (to - from) * k); });
  });
}

TweenHandle Tween::Move(Transform& target, Vector3 localTo, float duration) {
  Transform* t = &target;
  return Start(target.gameObject(), target.lifetime(), duration, [t, localTo] {
    const Vector3 from = t->localPosition();
    return std::function<void(float)>(
        [t, from, localTo](float k) { t->SetLocalPosition(from + (localTo - from) * k); });
  });
}

TweenHandle Tween::AnchorMove(RectTransform& target, Vector2 to, float duration) {
  RectTransform* t = &target;
  return Start(target.gameObject(), target.lifetime(), duration, [t, to] {
    const Vector2 from = t->anchoredPosition();
    return std::function<void(float)>([t, from, to](float k) { t->SetAnchoredPosition(from + (to - from) * k); });
  });
}

TweenHandle Tween::Scale(Transform& target, Vector3 to, float duration) {
  Transform* t = &target;
  return Start(target.gameObject(), target.lifetime(), duration, [t, to] {
    const Vector3 from = t->localScale();
    return std::function<void(float)>([t, from, to](float k) { t->SetLocalScale(from + (to - from) * k); });
  });
}

TweenHandle Tween::Rotate(Transform& target, Vector3 eulerTo, float duration) {
  Transform* t = &target;
  return Start(target.gameObject(), target.lifetime(), duration, [t, eulerTo] {
    // The angles are eased as plain numbers, with no search for the shorter way: from 350 to 10
    // the value falls through 180.
    const Vector3 from = t->localEulerAngles();
    return std::function<void(float)>(
        [t, from, eulerTo](float k) { t->SetLocalEulerAngles(from + (eulerTo - from) * k); });
  });
}

TweenHandle Tween::PunchScale(Transform& target, Vector3 punch, float duration) {
  Transform* t = &target;
  TweenHandle h = Start(target.gameObject(), target.lifetime(), duration, [t, punch] {
    const Vector3 from = t->localScale();
    return std::function<void(float)>([t, from, punch](float k) {
      // The sine is 0 at both ends and 1 halfway, so the scale peaks at start + punch and returns.
      t->SetLocalScale(from + punch * std::sin(std::numbers::pi_v<float> * k));
    });
  });
  // The default OutQuad would bring the peak forward to about 0.29 of the duration.
  h.SetEase(Ease::Linear);
  return h;
}

TweenHandle Tween::Fade(CanvasGroup& target, float alphaTo, float duration) {
  CanvasGroup* g = &target;
  return Start(target.gameObject(), target.lifetime(), duration, [g, alphaTo] {
    const float from = g->alpha();
    return std::function<void(float)>([g, from, alphaTo](float k) { g->SetAlpha(from + (alphaTo - from) * k); });
  });
}

TweenHandle Tween::Fade(Graphic& target, float alphaTo, float duration) {
  Graphic* g = &target;
  return Start(target.gameObject(), target.lifetime(), duration, [g, alphaTo] {
    const float from = g->color().a;
    return std::function<void(float)>([g, from, alphaTo](float k) { g->SetAlpha(from + (alphaTo - from) * k); });
  });
}

TweenHandle Tween::Colour(Graphic& target, Color to, float duration) {
  Graphic* g = &target;
  return Start(target.gameObject(), target.lifetime(), duration, [g, to] {
    const Color from = g->color();
    return std::function<void(float)>([g, from, to](float k) { g->SetColor(Color::Lerp(from, to, k)); });
  });
}

}  // namespace engine
