/*
 * Turns canvas points into button presses and clicks. RaycastAll gathers hits from the
 * screen-space canvases, ButtonAt picks the button for the front-most one, and PointerDown stores
 * that button as the press in progress. PointerUp looks the point up again and clicks only if it
 * finds the same button. The press lives in the world's PointerState, so a world tracks a single
 * press at a time.
 */
#include "engine/ui/UiInput.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {

namespace {

// The press in progress. The button is only compared, never followed, so a button destroyed meanwhile is safe.
struct PointerState {
  const Button* pressed = nullptr;
};

}  // namespace

std::vector<Graphic*> UiInput::RaycastAll(World& world, Vector2 canvasPoint) {
  std::vector<Canvas*> canvases = Canvas::DrawOrder(world);
  std::reverse(canvases.begin(), canvases.end());  // top-most first
  std::vector<Graphic*> hits;
  for (const Canvas* c : canvases) {
    if (c->renderMode() != CanvasRenderMode::ScreenSpace) continue;  // the world layer takes no taps
    if (const auto* raycaster = c->gameObject().GetComponent<GraphicRaycaster>()) {
      const auto found = raycaster->Raycast(canvasPoint);
      hits.insert(hits.end(), found.begin(), found.end());
    }
  }
  return hits;
}

Button* UiInput::ButtonAt(World& world, Vector2 canvasPoint) {
  const auto hits = RaycastAll(world, canvasPoint);
  if (hits.empty()) return nullptr;
  // Only the front hit counts. A disabled button is passed over for one higher up, but an enabled
  // one that is not interactable still takes the tap.
  for (GameObject* o = &hits.front()->gameObject(); o != nullptr; o = o->parent())
    if (auto* b = o->GetComponent<Button>(); b && b->enabled()) return b;
  return nullptr;
}

Button* UiInput::PointerDown(World& world, Vector2 canvasPoint) {
  Button* target = ButtonAt(world, canvasPoint);
  // Stored before the listeners run, so a CancelPress from one of them still takes effect.
  world.Static<PointerState>().pressed = target;
  if (target != nullptr && target->IsInteractable()) target->onPointerDown.Invoke();
  return target;
}

Button* UiInput::PointerUp(World& world, Vector2 canvasPoint) {
  auto& state = world.Static<PointerState>();
  // Cleared before the lookup, so the press is spent even when the release misses or the click is
  // refused.
  const Button* pressed = std::exchange(state.pressed, nullptr);
  Button* target = ButtonAt(world, canvasPoint);
  if (target == nullptr || target != pressed) return nullptr;
  return target->Click() ? target : nullptr;
}

void UiInput::CancelPress(World& world) { world.Static<PointerState>().pressed = nullptr; }

Button* UiInput::Tap(World& world, Vector2 canvasPoint) {
  // The point is looked up again on release, so an onPointerDown listener that covers or disables
  // the button prevents the click.
  PointerDown(world, canvasPoint);
  return PointerUp(world, canvasPoint);
}

}  // namespace engine
