#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A picture: a named sprite (a file the window backend loads), tinted by the colour, optionally filled only
// in part (loading bars, timers).
class Image : public Graphic {
 public:
  [[nodiscard]] const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string name) { sprite_ = std::move(name); }
  [[nodiscard]] ImageType type() const { return type_; }
  void SetType(ImageType type) { type_ = type; }
  [[nodiscard]] FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  // 0..1; values outside are clamped, as a loading bar may overshoot by a rounding.
  [[nodiscard]] float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom,
  // 1 right, 2 top, 3 left. Radial90: the corner 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
  // Radial180: the edge 0 bottom, 1 left, 2 top, 3 right.
  [[nodiscard]] int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  [[nodiscard]] bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool value) { fillClockwise_ = value; }
  [[nodiscard]] bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool value) { preserveAspect_ = value; }

 private:
  std::string sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1.0f;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
};

}  // namespace engine
