#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {

class World;

// The lens the world layer is seen through, placed by its object's Transform and looking along its +z.
// Perspective by a vertical field of view, or orthographic by half the view's height.
class Camera : public Component {
 public:
  [[nodiscard]] float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  [[nodiscard]] bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool value) { orthographic_ = value; }
  [[nodiscard]] float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  // Width over height of the view; portrait by default, as the canvas.
  [[nodiscard]] float aspect() const { return aspect_; }
  void SetAspect(float aspect) { aspect_ = aspect; }
  [[nodiscard]] float nearClip() const { return near_; }
  [[nodiscard]] float farClip() const { return far_; }
  void SetClipPlanes(float nearPlane, float farPlane) { near_ = nearPlane; far_ = farPlane; }
  [[nodiscard]] bool isMain() const { return isMain_; }
  void SetMain(bool value) { isMain_ = value; }

  // A world point in the view: x and y from 0 (left, bottom) to 1 (right, top), z its distance in front of the
  // lens (negative behind it).
  [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const;

  // The camera marked main, else the first active one; null when there is none.
  [[nodiscard]] static Camera* Main(World& world);

 private:
  float fieldOfView_ = 60.0f;
  bool orthographic_ = false;
  float orthographicSize_ = 5.0f;
  float aspect_ = 1080.0f / 1920.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  bool isMain_ = false;
};

}  // namespace engine
