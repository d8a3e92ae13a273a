#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/sdl/CopyChurn.h"
#include "engine/sdl/QuadDrawing.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

class SpriteCache;

// Pictures drawn turned (the cards of a fanned stack, a tilted badge), kept for the software renderer as the
// upright box of their turned pixels: SDL draws a turned picture as triangles, several times slower than
// blending a box, and a still one lands on the same pixels every frame. The copy holds the picture's own
// pixels, clear around them, and is blended with the picture's tint as the box is drawn. A turn that keeps
// changing (a card flipping over) is drawn by SDL as before.
class TurnedCopies {
 public:
  struct Copy {
    SDL_Texture* texture = nullptr;
    int x = 0, y = 0;  // where the box lands this time
    int width = 0, height = 0;
  };

  TurnedCopies(SDL_Renderer* renderer, const SpriteCache& sprites) : renderer_(renderer), sprites_(&sprites) {}
  ~TurnedCopies();
  TurnedCopies(const TurnedCopies&) = delete;
  TurnedCopies& operator=(const TurnedCopies&) = delete;

  // The copy of the sprite `name` (its texture `texture`) turned onto `quad`; none when SDL is to draw it.
  std::optional<Copy> Get(const std::string& name, SDL_Texture* texture, const PixelQuad& quad);
  [[nodiscard]] size_t size() const { return copies_.size(); }

  // Copies larger than this on a side are not kept.
  static constexpr int kMaxSide = 2048;

 private:
  struct Kept {
    SDL_Texture* texture = nullptr;
    long long lastUsed = 0;
  };
  SDL_Texture* Make(SDL_Texture* texture, const PixelQuad& shifted, int width, int height);

  SDL_Renderer* renderer_;
  const SpriteCache* sprites_;
  std::unordered_map<std::string, Kept> copies_;
  CopyChurn churn_;
  long long swept_ = 0;
};

}  // namespace engine::sdl
