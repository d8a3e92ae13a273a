#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Canvas& Canvas::Create(World& world, std::string name, Vector2 referenceSize) {
  GameObject& obj = world.CreateObject(std::move(name));
  obj.AddComponent<RectTransform>();
  Canvas& canvas = obj.AddComponent<Canvas>();
  obj.AddComponent<GraphicRaycaster>();
  canvas.SetReferenceSize(referenceSize);
  return canvas;
}

void Canvas::Awake() { FitRootRect(); }

void Canvas::SetReferenceSize(Vector2 size) {
  referenceSize_ = size;
  FitRootRect();
}

void Canvas::SetRenderMode(CanvasRenderMode mode) {
  renderMode_ = mode;
  FitRootRect();
}

// A screen-space root's rectangle is the reference area itself, whatever was set on its transform.
void Canvas::FitRootRect() {
  if (renderMode_ != CanvasRenderMode::ScreenSpace || !isRootCanvas()) return;
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (rt == nullptr) return;
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0, 0});
  rt->SetAnchoredPosition({0, 0});
  rt->SetSizeDelta(referenceSize_);
}

bool Canvas::isRootCanvas() const { return RootOf(gameObject()) == this; }

Canvas* Canvas::RootOf(const GameObject& object) {
  Canvas* found = nullptr;
  for (const GameObject* o = &object; o != nullptr; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>()) found = c;
  return found;
}

}  // namespace engine
