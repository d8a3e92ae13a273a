#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Lifetime.h"
#include "engine/core/Vector.h"
#include "engine/ui/Color.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

// Something drawn in a RectTransform's rectangle: a colour, and whether taps stop on it.
class Graphic : public Component {
 public:
  [[nodiscard]] Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  [[nodiscard]] bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }

  [[nodiscard]] RectTransform* rectTransform() const;
  // The colour as drawn: alpha multiplied by every canvas group above.
  [[nodiscard]] Color EffectiveColor() const;
  // Whether a canvas point lands on this graphic (its rectangle as drawn).
  [[nodiscard]] bool HitsCanvasPoint(Vector2 canvasPoint) const;
  // The same for a point already in the graphic's own space, `rect` being its rectangle there.
  [[nodiscard]] virtual bool HitsLocalPoint(Vector2 local, const Rect& rect) const { return rect.Contains(local); }

  // Expires when this component is destroyed.
  [[nodiscard]] const Lifetime& lifetime() const { return lifetime_; }

 private:
  Lifetime lifetime_;
  Color color_{};
  bool raycastTarget_ = true;
};

}  // namespace engine
