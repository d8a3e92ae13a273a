/*
 * Keeps keyframes sorted as they are added, so that Evaluate can find the pair around a time by
 * binary search.
 */
#include "engine/ui/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys, Interpolation interpolation)
    : interpolation_(interpolation) {
  for (const Keyframe& k : keys) AddKey(k.time, k.value);
}

void AnimationCurve::AddKey(float time, float value) {
  // Keys may be added in any order; one with a time already present goes after the existing one.
  const auto at = std::upper_bound(keys_.begin(), keys_.end(), time,
                                   [](float t, const Keyframe& k) { return t < k.time; });
  keys_.insert(at, Keyframe{time, value});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The end checks above leave a time strictly between the first and last keys, so both neighbours
  // exist.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  if (interpolation_ == Interpolation::Constant || b.time <= a.time) return a.value;
  // From value 10 at 0 s to 20 at 2 s, time 0.5 gives 10 + 10 * 0.5 / 2 = 12.5.
  return a.value + (b.value - a.value) * (time - a.time) / (b.time - a.time);
}

}  // namespace engine
