#pragma once

#include <functional>
#include <vector>

namespace artgen {

struct Vec2 {
  float x = 0, y = 0;
};

// A filled region given by its signed distance (negative inside) and a bounding box, in drawing units.
struct Shape {
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  std::function<float(float, float)> distance;
};

Shape CircleShape(float cx, float cy, float r);
Shape EllipseShape(float cx, float cy, float rx, float ry);
Shape RoundRectShape(float x0, float y0, float x1, float y1, float radius);
// A segment with a radius at each end (a tapered limb when the radii differ).
Shape CapsuleShape(float ax, float ay, float bx, float by, float ra, float rb);
Shape PolygonShape(std::vector<Vec2> points);
Shape RingShape(float cx, float cy, float r, float halfWidth);
// Five-or-more pointed star.
Shape StarShape(float cx, float cy, float outer, float inner, int points, float rotation = 0);
// The part of a that lies outside b.
Shape Subtract(Shape a, Shape b);
Shape Union(Shape a, Shape b);
// Grows (positive) or shrinks the region by amount.
Shape Offset(Shape s, float amount);

}  // namespace artgen
