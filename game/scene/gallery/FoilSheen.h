#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// Slides a foil card's rainbow sheen sideways: two copies of the tiling picture side by side, moved together
// and wrapped by one width, inside a mask the size of the card's inside, so the light seems to run over it.
class FoilSheen : public engine::Component {
 public:
  static constexpr float kSpeed = 90.0f;  // card pixels per second

  void Wire(engine::GameObject& first, engine::GameObject& second, float width);
  [[nodiscard]] float offset() const { return offset_; }

 protected:
  void Update() override;

 private:
  void Apply();

  engine::GameObject* first_ = nullptr;
  engine::GameObject* second_ = nullptr;
  float width_ = 0.0f;
  float offset_ = 0.0f;
};
