#pragma once

#include <string>
#include <vector>

#include "engine/sdl/DrawnBounds.h"
#include "engine/sdl/QuadDrawing.h"
#include "engine/ui/Color.h"

struct SDL_Renderer;

namespace engine {
class World;
class MeshRenderer;
}  // namespace engine

namespace engine::sdl {

class SpriteCache;
struct Letterbox;

// One quad of the world layer, projected and resolved: all that its drawing depends on.
struct WorldQuad {
  const MeshRenderer* renderer = nullptr;
  PixelQuad quad{};
  float depth = 0.0f;
  std::string sprite;  // empty: plain white
  Vector2 uvMin{}, uvMax{};
  Color color{};
};

// The world layer behind the UI: every mesh renderer is drawn as a quad (its mesh's unit square in the object's
// x/y plane, sized by its scale) with its material's main texture, offset and tiling and colour, projected by
// the main camera into the canvas area; the farthest first.
class WorldRenderer {
 public:
  WorldRenderer(SDL_Renderer* renderer, SpriteCache& sprites) : renderer_(renderer), sprites_(&sprites) {}
  // How many quads were drawn.
  int Draw(World& world, const Letterbox& box);

  // The quads in drawing order, without drawing them.
  static void Collect(World& world, const Letterbox& box, std::vector<WorldQuad>& out);
  // Draws collected quads, clipped to the canvas area and `clip`; with `drawn`, where each one landed; with
  // `only`, just the quads it marks.
  void Draw(const std::vector<WorldQuad>& quads, const Letterbox& box, const PixelRect* clip,
            std::vector<DrawnBounds>* drawn = nullptr, const std::vector<bool>* only = nullptr);

 private:
  SDL_Renderer* renderer_;
  SpriteCache* sprites_;
};

}  // namespace engine::sdl
