/*
 * Flips the y-up pixel to y-down before the fitted letterbox maps it: on a 1080-high screen y 200
 * becomes 880. Without a screen size the pixel returns unchanged.
 */
#include "game/services/PointerCanvas.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Letterbox.h"

engine::Vector2 PointerToCanvas(engine::World& world, engine::Vector2 pixel, engine::Vector2 reference) {
  const engine::Screen& screen = engine::Screen::Of(world);
  if (screen.width() <= 0 || screen.height() <= 0) return pixel;
  const engine::Vector2 size{static_cast<float>(screen.width()), static_cast<float>(screen.height())};
  const engine::Letterbox box = engine::Letterbox::Fit(size, reference);
  return box.ToCanvas({pixel.x, size.y - pixel.y});
}
