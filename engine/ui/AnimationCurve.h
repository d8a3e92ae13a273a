#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
};

// Values over time from keyframes: straight lines between keys, or held until the next key (stepped, for
// switches such as showing an object). Before the first key and after the last the end values hold.
class AnimationCurve {
 public:
  enum class Interpolation { Linear, Constant };

  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys, Interpolation interpolation = Interpolation::Linear);

  void AddKey(float time, float value);
  [[nodiscard]] float Evaluate(float time) const;
  [[nodiscard]] const std::vector<Keyframe>& keys() const { return keys_; }
  [[nodiscard]] float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

 private:
  std::vector<Keyframe> keys_;  // sorted by time
  Interpolation interpolation_ = Interpolation::Linear;
};

}  // namespace engine
