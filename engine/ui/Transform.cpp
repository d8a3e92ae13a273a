/*
 * Maps points between an object's space, its parent's and the world's by climbing the chain of
 * parent Transforms. Positions are read and written through the virtual localPosition and
 * SetLocalPosition, so a RectTransform placed by anchors works in the same chain. The 2D maps
 * cover a single step, to the parent only.
 */
#include "engine/ui/Transform.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"

namespace engine {

namespace {

Vector3 Rotate(const Transform::Matrix3& m, Vector3 v) {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Vector3 RotateBack(const Transform::Matrix3& m, Vector3 v) {  // the transpose undoes a rotation
  return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
          m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

// An axis scaled to zero has no inverse; it maps back to 0 instead of infinity or NaN.
float SafeDivide(float v, float s) { return s == 0.0f ? 0.0f : v / s; }

}  // namespace

// Ancestors without a Transform are skipped, so they have no effect on placement.
Transform* Transform::parentTransform() const {
  for (GameObject* p = gameObject().parent(); p != nullptr; p = p->parent())
    if (auto* t = p->GetComponent<Transform>()) return t;
  return nullptr;
}

// The columns are the turned axes: with z = 90 alone, the first is (0, 1, 0), so x turns onto y.
Transform::Matrix3 Transform::RotationMatrix(Vector3 e) {
  if (e.x == 0.0f && e.y == 0.0f && e.z == 0.0f) return {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};  // most UI is unturned
  constexpr float kRad = std::numbers::pi_v<float> / 180.0f;
  const float cx = std::cos(e.x * kRad), sx = std::sin(e.x * kRad);
  const float cy = std::cos(e.y * kRad), sy = std::sin(e.y * kRad);
  const float cz = std::cos(e.z * kRad), sz = std::sin(e.z * kRad);
  // Ry * Rx * Rz
  return {{{cy * cz + sy * sx * sz, -cy * sz + sy * sx * cz, sy * cx},
           {cx * sz, cx * cz, -sx},
           {-sy * cz + cy * sx * sz, sy * sz + cy * sx * cz, cy * cx}}};
}

// The order is scale, rotate, move, then the same through each parent.
Vector3 Transform::TransformPoint(Vector3 local) const {
  const Vector3 s = localScale();
  const Vector3 scaled{local.x * s.x, local.y * s.y, local.z * s.z};
  const Vector3 inParent = Rotate(RotationMatrix(localEuler_), scaled) + localPosition();
  const Transform* parent = parentTransform();
  return parent ? parent->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse: the outermost parent first, then this object's move, rotation
// and scale.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Transform* parent = parentTransform();
  const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
  const Vector3 r = RotateBack(RotationMatrix(localEuler_), inParent - localPosition());
  const Vector3 s = localScale();
  return {SafeDivide(r.x, s.x), SafeDivide(r.y, s.y), SafeDivide(r.z, s.z)};
}

Vector3 Transform::position() const {
  const Transform* parent = parentTransform();
  return parent ? parent->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector3 world) {
  const Transform* parent = parentTransform();
  SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

Affine2 Transform::LocalToParent2D() const { return LocalToParent2DAt(localPosition()); }

// Drops the z row and column of the rotation. A turn of 60 degrees about y leaves r[0][0] at 0.5,
// so the object appears half as wide.
Affine2 Transform::LocalToParent2DAt(Vector3 p) const {
  const Matrix3 r = RotationMatrix(localEuler_);
  const Vector3 s = localScale();
  return {r[0][0] * s.x, r[1][0] * s.x, r[0][1] * s.y, r[1][1] * s.y, p.x, p.y};
}

}  // namespace engine
