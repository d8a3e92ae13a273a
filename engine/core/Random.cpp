#include "engine/core/Random.h"

#include <limits>

namespace engine {

int32_t Random::Range(int32_t min, int32_t max) {
  if (max <= min) return min;
  std::uniform_int_distribution<int64_t> dist(min, static_cast<int64_t>(max) - 1);
  return static_cast<int32_t>(dist(engine_));
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  // 24 random bits over [0, 2^24] inclusive give every float step of the closed unit range.
  constexpr uint64_t kSteps = 1ULL << 24;
  std::uniform_int_distribution<uint64_t> dist(0, kSteps);
  const float t = static_cast<float>(dist(engine_)) / static_cast<float>(kSteps);
  return min + (max - min) * t;
}

}  // namespace engine
