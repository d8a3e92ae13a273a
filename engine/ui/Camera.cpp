/*
 * Projects world points into the view and picks the camera to see through.
 */
#include "engine/ui/Camera.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Transform.h"

namespace engine {

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const auto* t = gameObject().GetComponent<Transform>();
  const Vector3 view = t ? t->InverseTransformPoint(world) : world;
  float halfHeight = orthographicSize_;
  if (!orthographic_) {
    if (view.z == 0.0f) return {0.5f, 0.5f, 0.0f};
    // Dividing by 360 halves the angle and turns it into radians: 60 degrees at distance 10 gives
    // 10 * tan(30°), about 5.77. The absolute value keeps the extent positive behind the lens.
    halfHeight = std::fabs(view.z) * std::tan(fieldOfView_ * std::numbers::pi_v<float> / 360.0f);
  }
  const float halfWidth = halfHeight * aspect_;
  if (halfHeight == 0.0f || halfWidth == 0.0f) return {0.5f, 0.5f, view.z};
  return {0.5f + 0.5f * view.x / halfWidth, 0.5f + 0.5f * view.y / halfHeight, view.z};
}

Camera* Camera::Main(World& world) {
  Camera* first = nullptr;
  for (Camera* c : world.FindComponents<Camera>()) {
    if (!c->enabled()) continue;
    if (c->isMain()) return c;
    // Remembered only as a fallback, since a later camera may be marked main.
    if (first == nullptr) first = c;
  }
  return first;
}

}  // namespace engine
