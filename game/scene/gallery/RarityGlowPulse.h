#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
}

// Breathes the halo of a top-rarity card: its alpha rises and falls slowly, so the card seems to glow.
class RarityGlowPulse : public engine::Component {
 public:
  static constexpr float kPeriod = 2.4f;  // seconds per breath
  static constexpr float kLow = 0.55f;    // the faintest alpha, a fraction of the halo's own

  void Wire(engine::Image& halo) { halo_ = &halo; }

 protected:
  void OnEnable() override { time_ = 0.0f; }
  void Update() override;

 private:
  engine::Image* halo_ = nullptr;
  float time_ = 0.0f;
  float fullAlpha_ = -1.0f;
};
