#pragma once

#include <functional>
#include <memory>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace engine {

class World;
class GameObject;
class Transform;
class RectTransform;
class Graphic;
class CanvasGroup;
class Lifetime;

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InSine, OutSine, InOutSine,
  InBack, OutBack, InOutBack,
  OutElastic, OutBounce,
};

// Eased progress for t in 0..1 (0 → 0 and 1 → 1 for every ease; Back and Elastic overshoot in between).
[[nodiscard]] float ApplyEase(Ease ease, float t);

enum class LoopType { Restart, Yoyo };

class Tween;

// A tween just made, to finish setting it up; calls on a tween that has ended do nothing.
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetDelay(float seconds);
  // Plays `count` times in all (-1: for ever); Yoyo plays every second pass backwards.
  TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
  TweenHandle& OnComplete(std::function<void()> action);
  [[nodiscard]] bool IsActive() const;
  // Stops it where it is; with `complete`, jumps to the end and runs the completion first.
  void Kill(bool complete = false);
  [[nodiscard]] int id() const { return id_; }

 private:
  friend class Tween;
  TweenHandle(World* world, int id) : world_(world), id_(id) {}
  World* world_ = nullptr;
  int id_ = 0;
};

// The world's tween service: values eased from where they are at the tween's start to a target over a
// duration of game time, advanced at the start of every frame. A tween belongs to the component it changes
// and is dropped, without its completion, when that component is destroyed.
class Tween {
 public:
  // Sets the service up in a world (idempotent). Starting a tween also does it.
  static void Init(World& world);
  [[nodiscard]] static bool IsInitialised(World& world);

  // Any float: `setter` receives the eased value between `from` and `to`.
  static TweenHandle Float(Transform& owner, float from, float to, float duration, std::function<void(float)> setter);
  static TweenHandle Move(Transform& target, Vector3 localTo, float duration);
  static TweenHandle AnchorMove(RectTransform& target, Vector2 to, float duration);
  static TweenHandle Scale(Transform& target, Vector3 to, float duration);
  static TweenHandle Rotate(Transform& target, Vector3 eulerTo, float duration);
  // Out to start + punch and back, `duration` in all (a counter's pulse).
  static TweenHandle PunchScale(Transform& target, Vector3 punch, float duration);
  static TweenHandle Fade(CanvasGroup& target, float alphaTo, float duration);
  static TweenHandle Fade(Graphic& target, float alphaTo, float duration);
  static TweenHandle Colour(Graphic& target, Color to, float duration);

  // Ends every tween of the components of an object; answers how many.
  static int Kill(GameObject& target, bool complete = false);
  static void KillAll(World& world);
  [[nodiscard]] static int ActiveCount(World& world);

 private:
  friend class TweenHandle;
  struct State;
  struct Entry;
  static State& StateOf(World& world);
  static Entry* Find(World* world, int id);
  static TweenHandle Start(GameObject& target, const Lifetime& life, float duration,
                           std::function<std::function<void(float)>()> begin);
  static void Step(World& world, float dt);
};

}  // namespace engine
