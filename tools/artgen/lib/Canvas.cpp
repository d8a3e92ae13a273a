/*
 * Rasterises distance-based shapes into a premultiplied float buffer, one pixel centre at a time.
 * Shape and paint calls map the centre back to drawing units through the current view, ask the
 * shape for its distance and the paint for its colour, and pass the result to Blend. Distances are
 * negative inside a shape. A view change affects later calls only, since the buffer holds finished
 * pixels. ToImage undoes the premultiplication at the end.
 */
#include "tools/artgen/lib/Canvas.h"

#include <algorithm>
#include <cmath>

namespace artgen {

Paint Solid(Color c) {
  return [c](float, float) { return c; };
}

Paint Linear(float x0, float y0, Color a, float x1, float y1, Color b) {
  float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
  return [=](float x, float y) {
    // Projects the point onto the gradient axis: from (0, 0) to (0, 256), a point at y = 64 gives
    // 64 * 256 / 65536 = 0.25 whatever its x. Coinciding ends would divide by zero, so they use t
    // = 0.
    float t = len2 > 0 ? ((x - x0) * dx + (y - y0) * dy) / len2 : 0.0f;
    return Mix(a, b, t);
  };
}

Paint Radial(float cx, float cy, float r, Color a, Color b) {
  return [=](float x, float y) { return Mix(a, b, std::hypot(x - cx, y - cy) / r); };
}

Paint Lit(float cx, float cy, float r, Color base) {
  return [=](float x, float y) {
    float u = (x - (cx - r * 0.45f)) / (r * 1.6f), v = (y - (cy - r * 0.45f)) / (r * 1.6f);
    float d = std::sqrt(u * u + v * v);
    // The factor falls from 1.25 at the highlight to 0.65, where the cap on d stops it from
    // darkening further.
    return Shade(base, 1.25f - 0.5f * std::min(d, 1.2f));
  };
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), px_(static_cast<size_t>(width) * static_cast<size_t>(height), Color{0, 0, 0, 0}) {}

void Canvas::SetView(float scale, float offsetX, float offsetY) {
  scale_ = scale;
  offsetX_ = offsetX;
  offsetY_ = offsetY;
}

void Canvas::Clear(Color c) {
  std::fill(px_.begin(), px_.end(), Color{c.r * c.a, c.g * c.a, c.b * c.a, c.a});
}

// Takes a colour that is not premultiplied and multiplies it by its alpha here; callers must keep
// the index within the buffer.
void Canvas::Blend(size_t i, Color c, float coverage, BlendMode mode) {
  float a = c.a * coverage;
  if (a <= 0) return;
  Color& d = px_[i];
  if (mode == BlendMode::Add) {
    d.r = std::min(1.0f, d.r + c.r * a);
    d.g = std::min(1.0f, d.g + c.g * a);
    d.b = std::min(1.0f, d.b + c.b * a);
    d.a = std::min(1.0f, d.a + a);
    return;
  }
  // Half-covered opaque white over opaque black has a = 0.5 and k = 0.5, giving grey 0.5 with
  // alpha still 1.
  float k = 1 - a;
  d.r = c.r * a + d.r * k;
  d.g = c.g * a + d.g * k;
  d.b = c.b * a + d.b * k;
  d.a = a + d.a * k;
}

template <class Fn>
void Canvas::ForEachPixel(const Shape& shape, float margin, Fn&& fn) {
  // The extra pixel on each side leaves room for the soft edge. Clamping to the canvas leaves the
  // loops empty for a shape wholly outside it. The scale must be positive, or the bounds would
  // swap.
  int x0 = std::max(0, static_cast<int>(std::floor((shape.minX - margin) * scale_ + offsetX_)) - 1);
  int y0 = std::max(0, static_cast<int>(std::floor((shape.minY - margin) * scale_ + offsetY_)) - 1);
  int x1 = std::min(width_ - 1, static_cast<int>(std::ceil((shape.maxX + margin) * scale_ + offsetX_)) + 1);
  int y1 = std::min(height_ - 1, static_cast<int>(std::ceil((shape.maxY + margin) * scale_ + offsetY_)) + 1);
  for (int y = y0; y <= y1; ++y) {
    float uy = (static_cast<float>(y) + 0.5f - offsetY_) / scale_;
    for (int x = x0; x <= x1; ++x) {
      float ux = (static_cast<float>(x) + 0.5f - offsetX_) / scale_;
      fn(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x), ux, uy);
    }
  }
}

void Canvas::Cover(const Paint& paint, BlendMode mode) {
  for (int y = 0; y < height_; ++y) {
    float uy = (static_cast<float>(y) + 0.5f - offsetY_) / scale_;
    for (int x = 0; x < width_; ++x) {
      float ux = (static_cast<float>(x) + 0.5f - offsetX_) / scale_;
      Blend(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x), paint(ux, uy), 1.0f, mode);
    }
  }
}

void Canvas::Fill(const Shape& shape, const Paint& paint, BlendMode mode) {
  ForEachPixel(shape, 0, [&](size_t i, float ux, float uy) {
    // Scaling the distance keeps the soft edge one pixel wide at any view: at scale 2, a point 0.1
    // units outside gets 0.5 - 0.2 = 0.3.
    float coverage = std::clamp(0.5f - shape.distance(ux, uy) * scale_, 0.0f, 1.0f);
    if (coverage > 0) Blend(i, paint(ux, uy), coverage, mode);
  });
}

void Canvas::FillOutlined(const Shape& shape, const Paint& paint, Color outline, float width) {
  ForEachPixel(shape, width, [&](size_t i, float ux, float uy) {
    float d = shape.distance(ux, uy) * scale_;
    float outer = std::clamp(0.5f - (d - width * scale_), 0.0f, 1.0f);
    if (outer <= 0) return;
    // The outline colour goes under the whole shape, not just around it, so the soft inner edge
    // mixes with the outline instead of the background. A translucent paint therefore lets the
    // outline colour show through.
    Blend(i, outline, outer, BlendMode::Over);
    float inner = std::clamp(0.5f - d, 0.0f, 1.0f);
    if (inner > 0) Blend(i, paint(ux, uy), inner, BlendMode::Over);
  });
}

void Canvas::Glow(const Shape& shape, Color c, float radius) {
  ForEachPixel(shape, radius, [&](size_t i, float ux, float uy) {
    // Points inside count as distance 0 and get full strength. Outside, the square makes the fade
    // soft: halfway out, t = 0.5 adds a quarter.
    float d = std::max(0.0f, shape.distance(ux, uy));
    if (d >= radius) return;
    float t = 1 - d / radius;
    Blend(i, c, t * t, BlendMode::Add);
  });
}

// Visits the whole canvas rather than the shape's bounds, because pixels far outside must be
// cleared too.
void Canvas::Clip(const Shape& shape) {
  for (int y = 0; y < height_; ++y) {
    float uy = (static_cast<float>(y) + 0.5f - offsetY_) / scale_;
    for (int x = 0; x < width_; ++x) {
      float ux = (static_cast<float>(x) + 0.5f - offsetX_) / scale_;
      float coverage = std::clamp(0.5f - shape.distance(ux, uy) * scale_, 0.0f, 1.0f);
      Color& d = px_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
      d.r *= coverage;
      d.g *= coverage;
      d.b *= coverage;
      d.a *= coverage;
    }
  }
}

// Pixels are paired by index and both views are ignored, so rows line up only when the widths
// match.
void Canvas::Composite(const Canvas& top) {
  size_t n = std::min(px_.size(), top.px_.size());
  for (size_t i = 0; i < n; ++i) {
    const Color& s = top.px_[i];
    Color& d = px_[i];
    float k = 1 - s.a;
    d.r = s.r + d.r * k;
    d.g = s.g + d.g * k;
    d.b = s.b + d.b * k;
    d.a = s.a + d.a * k;
  }
}

pngio::RgbaImage Canvas::ToImage() const {
  pngio::RgbaImage image(width_, height_);
  for (size_t i = 0; i < px_.size(); ++i) {
    const Color& c = px_[i];
    float a = Clamp01(c.a);
    uint8_t* out = &image.pixels[i * 4];
    auto channel = [a](float premultiplied) {
      // A premultiplied 0.25 at alpha 0.5 becomes 0.5, stored as 128. Zero alpha has no colour to
      // recover and gives black.
      float v = a > 0 ? Clamp01(premultiplied / a) : 0.0f;
      return static_cast<uint8_t>(std::lround(v * 255.0f));
    };
    out[0] = channel(c.r);
    out[1] = channel(c.g);
    out[2] = channel(c.b);
    out[3] = static_cast<uint8_t>(std::lround(a * 255.0f));
  }
  return image;
}

}  // namespace artgen
