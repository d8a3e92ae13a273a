#pragma once

struct SDL_Renderer;

namespace engine {
class World;
}

namespace engine::sdl {

class SpriteCache;
struct Letterbox;

// The world layer behind the UI: every mesh renderer is drawn as a quad (its mesh's unit square in the object's
// x/y plane, sized by its scale) with its material's main texture, offset and tiling and colour, projected by
// the main camera into the canvas area; the farthest first.
class WorldRenderer {
 public:
  WorldRenderer(SDL_Renderer* renderer, SpriteCache& sprites) : renderer_(renderer), sprites_(&sprites) {}
  // How many quads were drawn.
  int Draw(World& world, const Letterbox& box);

 private:
  SDL_Renderer* renderer_;
  SpriteCache* sprites_;
};

}  // namespace engine::sdl
