#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The world's seedable generator: a seed reproduces every draw.
class Random {
 public:
  explicit Random(uint64_t seed = 0x4c756d656eULL) : engine_(seed) {}
  void Seed(uint64_t seed) { engine_.seed(seed); }

  // Uniform over [min, max); returns min when the range is empty.
  int32_t Range(int32_t min, int32_t max);
  // Uniform over the closed range [min, max].
  float Range(float min, float max);
  float Value() { return Range(0.0f, 1.0f); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine
