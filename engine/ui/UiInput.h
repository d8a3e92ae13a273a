#pragma once

#include <vector>

#include "engine/core/Vector.h"

namespace engine {

class World;
class Graphic;
class Button;

// Pointer taps on the world's screen-space canvases, in canvas coordinates (the window backend maps its
// letterboxed pixels, the headless backend passes points as they are). A press and a release on the same
// button click it; the top-most hit graphic takes the tap, and it goes to the nearest button at or above that
// graphic's object, so an overlay without a button swallows taps meant for what lies beneath.
class UiInput {
 public:
  // Every raycast target under the point over all root canvases with an enabled hit tester, top-most first
  // (higher sorting order first; at equal order, the canvas made later).
  [[nodiscard]] static std::vector<Graphic*> RaycastAll(World& world, Vector2 canvasPoint);
  // The button a tap at the point would go to, interactable or not; null when none.
  [[nodiscard]] static Button* ButtonAt(World& world, Vector2 canvasPoint);

  // Returns the button pressed, if any (its onPointerDown ran when interactable).
  static Button* PointerDown(World& world, Vector2 canvasPoint);
  // Returns the button clicked, if any.
  static Button* PointerUp(World& world, Vector2 canvasPoint);
  // Forgets the press in progress: its release clicks nothing.
  static void CancelPress(World& world);
  // A press and a release at one point.
  static Button* Tap(World& world, Vector2 canvasPoint);
};

}  // namespace engine
