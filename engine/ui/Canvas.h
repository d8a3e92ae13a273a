#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {

class World;
class GameObject;

enum class CanvasRenderMode { ScreenSpace, WorldSpace };

// Root of a UI tree. A screen-space root canvas spans its reference area (portrait 1080×1920 by default, which
// the window letterboxes); canvas space is its own space, origin bottom-left, y up. Several root canvases draw
// in sorting order, lowest first.
class Canvas : public Component {
 public:
  static constexpr Vector2 kDefaultReferenceSize{1080.0f, 1920.0f};

  // A new root object with a RectTransform, a Canvas and a GraphicRaycaster.
  static Canvas& Create(World& world, std::string name, Vector2 referenceSize = kDefaultReferenceSize);

  [[nodiscard]] Vector2 referenceSize() const { return referenceSize_; }
  void SetReferenceSize(Vector2 size);
  [[nodiscard]] int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  [[nodiscard]] CanvasRenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(CanvasRenderMode mode);

  // Whether no canvas sits above this one.
  [[nodiscard]] bool isRootCanvas() const;
  // The enabled root canvases on active objects, bottom-most first: world-space ones before screen-space
  // ones, then by sorting order, then in the order they first became active.
  [[nodiscard]] static std::vector<Canvas*> DrawOrder(World& world);
  // The outermost canvas at or above an object.
  [[nodiscard]] static Canvas* RootOf(const GameObject& object);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FitRootRect();

  unsigned serial_ = 0;  // when it first became active, among the canvases of its world
  Vector2 referenceSize_ = kDefaultReferenceSize;
  int sortingOrder_ = 0;
  CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpace;
};

}  // namespace engine
