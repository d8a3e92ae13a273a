#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

// Shows the shop through its camera: the shelf layers slide against the camera's sideways place, each by its
// own depth (nearer layers further), so the pan along the shelf has depth.
class ShopCameraView final : public engine::Component {
 public:
  struct Layer {
    engine::RectTransform* rect = nullptr;
    float unitsPerMetre = 0.0f;  // canvas units a layer moves per unit of camera movement
    float restX = 0.0f;
  };

  void AddLayer(engine::RectTransform* rect, float unitsPerMetre);

  engine::Transform* m_Camera = nullptr;
  std::vector<Layer> m_Layers;

 protected:
  void Update() override;
};
