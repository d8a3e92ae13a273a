/*
 * Keeps each world's enabled canvases in a registry and sorts the root ones for drawing. Awake
 * gives a canvas its serial number, while OnEnable and OnDisable add and remove it. Changing the
 * reference size or render mode refits the root rectangle at once.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Canvas& Canvas::Create(World& world, std::string name, Vector2 referenceSize) {
  GameObject& obj = world.CreateObject(std::move(name));
  // Added before the canvas because FitRootRect does nothing without a RectTransform.
  obj.AddComponent<RectTransform>();
  Canvas& canvas = obj.AddComponent<Canvas>();
  obj.AddComponent<GraphicRaycaster>();
  canvas.SetReferenceSize(referenceSize);
  return canvas;
}

namespace {

// The canvases that are on, kept by the canvases themselves so a frame need not search the whole world.
struct CanvasRegistry {
  // Plain pointers, so each canvas must take itself out in OnDisable.
  std::vector<Canvas*> enabled;
  unsigned nextSerial = 1;
};

}  // namespace

void Canvas::Awake() {
  serial_ = world().Static<CanvasRegistry>().nextSerial++;
  FitRootRect();
}

void Canvas::OnEnable() { world().Static<CanvasRegistry>().enabled.push_back(this); }

void Canvas::OnDisable() { std::erase(world().Static<CanvasRegistry>().enabled, this); }

std::vector<Canvas*> Canvas::DrawOrder(World& world) {
  std::vector<Canvas*> roots;
  // Nested canvases register as well and are filtered out here, since whether one is a root
  // depends on its current parents.
  for (Canvas* c : world.Static<CanvasRegistry>().enabled)
    if (c->isRootCanvas()) roots.push_back(c);
  std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    const bool aWorld = a->renderMode_ == CanvasRenderMode::WorldSpace;
    const bool bWorld = b->renderMode_ == CanvasRenderMode::WorldSpace;
    if (aWorld != bWorld) return aWorld;
    if (a->sortingOrder_ != b->sortingOrder_) return a->sortingOrder_ < b->sortingOrder_;
    // std::sort does not keep equal elements in order, so the serial breaks ties and the order
    // stays the same from frame to frame.
    return a->serial_ < b->serial_;
  });
  return roots;
}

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
  // With both anchors and the pivot at the bottom-left corner, the size delta is the whole size,
  // and the origin matches that of canvas space.
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0, 0});
  rt->SetAnchoredPosition({0, 0});
  rt->SetSizeDelta(referenceSize_);
}

bool Canvas::isRootCanvas() const { return RootOf(gameObject()) == this; }

Canvas* Canvas::RootOf(const GameObject& object) {
  Canvas* found = nullptr;
  // The walk goes on to the top and overwrites each find, so the outermost canvas remains. A
  // disabled canvas counts too.
  for (const GameObject* o = &object; o != nullptr; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>()) found = c;
  return found;
}

}  // namespace engine
