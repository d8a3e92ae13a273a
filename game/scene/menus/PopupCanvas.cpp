/*
 * Finds the "PopupCanvas" object by name or creates it, so repeated calls share one canvas per
 * world.
 */
#include "game/scene/menus/PopupCanvas.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

engine::GameObject& PopupCanvas(engine::World& world) {
  if (engine::GameObject* found = world.Find("PopupCanvas")) return *found;
  engine::Canvas& canvas = engine::Canvas::Create(world, "PopupCanvas");
  canvas.SetSortingOrder(40);
  return canvas.gameObject();
}
