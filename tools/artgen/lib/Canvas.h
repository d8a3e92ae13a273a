#pragma once

#include <functional>
#include <vector>

#include "tools/artgen/lib/Color.h"
#include "tools/artgen/lib/Shape.h"
#include "tools/pngio/RgbaImage.h"

namespace artgen {

// Colour of a shape at a point of the drawing space.
using Paint = std::function<Color(float x, float y)>;
Paint Solid(Color c);
// Linear gradient from a at (x0, y0) to b at (x1, y1).
Paint Linear(float x0, float y0, Color a, float x1, float y1, Color b);
// Radial gradient from a at the centre to b at radius r.
Paint Radial(float cx, float cy, float r, Color a, Color b);
// A rounded body lit from the upper left: lighter towards (cx - r/2, cy - r/2), darker on the far side.
Paint Lit(float cx, float cy, float r, Color base);

enum class BlendMode { Over, Add };

// A floating-point RGBA drawing surface (premultiplied inside) with antialiased shapes.
// Shapes and paints use drawing units; SetView maps them to pixels, so a picture can be
// drawn once in a fixed unit space and rendered at any size.
class Canvas {
 public:
  Canvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // pixel = unit * scale + offset
  void SetView(float scale, float offsetX = 0, float offsetY = 0);

  void Clear(Color c);
  // Paints every pixel (in drawing units), blended over what is there.
  void Cover(const Paint& paint, BlendMode mode = BlendMode::Over);
  void Fill(const Shape& shape, const Paint& paint, BlendMode mode = BlendMode::Over);
  void Fill(const Shape& shape, Color c, BlendMode mode = BlendMode::Over) { Fill(shape, Solid(c), mode); }
  // A cartoon fill: an outline of the given width (drawing units) around the shape, then the shape.
  void FillOutlined(const Shape& shape, const Paint& paint, Color outline, float width);
  // Soft glow: the colour fades out over radius units outside the shape, added to the picture.
  void Glow(const Shape& shape, Color c, float radius);
  // Multiplies every pixel's alpha by the coverage of the shape: everything outside is cut away.
  void Clip(const Shape& shape);
  // Draws another canvas of the same size over this one.
  void Composite(const Canvas& top);

  pngio::RgbaImage ToImage() const;

 private:
  void Blend(size_t index, Color c, float coverage, BlendMode mode);
  template <class Fn>
  void ForEachPixel(const Shape& shape, float margin, Fn&& fn);

  int width_;
  int height_;
  float scale_ = 1, offsetX_ = 0, offsetY_ = 0;
  std::vector<Color> px_;  // premultiplied
};

}  // namespace artgen
