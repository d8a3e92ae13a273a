/*
 * Plain two- and three-float values whose operators work component by component and return a new
 * value, leaving both operands unchanged.
 */
#pragma once

namespace engine {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;
  // Compares floats exactly, so results that differ only by rounding are unequal.
  bool operator==(const Vector2&) const = default;
  Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
  Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
  Vector2 operator*(float s) const { return {x * s, y * s}; }
};

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  bool operator==(const Vector3&) const = default;
  Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
};

}  // namespace engine
