#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/ui/Lifetime.h"
#include "engine/core/Vector.h"
#include "engine/ui/Affine2.h"

namespace engine {

// Place, turn and size of an object relative to its parent's Transform. World-layer objects (the shop's 3D
// scene, its camera) use it as it is; UI objects use RectTransform, which places the origin by anchors.
// Rotation is Euler angles in degrees, applied z, then x, then y.
class Transform : public Component {
 public:
  [[nodiscard]] virtual Vector3 localPosition() const { return localPosition_; }
  virtual void SetLocalPosition(Vector3 position) { localPosition_ = position; }
  [[nodiscard]] Vector3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vector3 degrees) { localEuler_ = degrees; }
  [[nodiscard]] Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale) { localScale_ = scale; }

  // The nearest Transform above this one, if any.
  [[nodiscard]] Transform* parentTransform() const;

  // World space: through every parent Transform.
  [[nodiscard]] Vector3 position() const;
  void SetPosition(Vector3 world);
  [[nodiscard]] Vector3 TransformPoint(Vector3 local) const;
  [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;

  // This object's own map from its space to its parent's, seen face-on (the x/y plane; a turn about x or y
  // foreshortens, which is how a flipping card looks).
  [[nodiscard]] Affine2 LocalToParent2D() const;
  // The same with the origin put at `position` in the parent's space.
  [[nodiscard]] Affine2 LocalToParent2DAt(Vector3 position) const;

  using Matrix3 = std::array<std::array<float, 3>, 3>;
  [[nodiscard]] static Matrix3 RotationMatrix(Vector3 eulerDegrees);

  // Expires when this component is destroyed.
  [[nodiscard]] const Lifetime& lifetime() const { return lifetime_; }

 private:
  Lifetime lifetime_;
  Vector3 localPosition_{};
  Vector3 localEuler_{};
  Vector3 localScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
