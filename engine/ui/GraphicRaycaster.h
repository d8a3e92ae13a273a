#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {

class Graphic;

// The hit tester of one canvas: switching it off (during a drag) lets no tap reach that canvas' buttons, and
// cancels the press in progress, so the release that ends a drag clicks nothing even once it is back on.
class GraphicRaycaster : public Component {
 public:
  // Every raycast target under the point, top-most first. Drawing order is a walk of the tree, a parent before
  // its children and siblings in order, so later siblings lie on top. Inactive objects, disabled graphics,
  // subtrees whose canvas group stops raycasts and children clipped away by a RectMask are passed over.
  [[nodiscard]] std::vector<Graphic*> Raycast(Vector2 canvasPoint) const;

 protected:
  void OnDisable() override;
};

}  // namespace engine
