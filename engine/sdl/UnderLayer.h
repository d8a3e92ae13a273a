#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/sdl/FrameDamage.h"
#include "engine/sdl/PixelRect.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

// What lies under a changing layer, kept as one picture of the whole output (software renderer): while the
// loading screen fades over a still shop, or the menu's pages slide over it, the layers below the first one
// that changes are copied in one go instead of drawn again. The picture holds the first things of a frame in
// drawing order, and stands for them while each of them draws as it did when the picture was taken.
class UnderLayer {
 public:
  explicit UnderLayer(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~UnderLayer();
  UnderLayer(const UnderLayer&) = delete;
  UnderLayer& operator=(const UnderLayer&) = delete;

  // How many of the frame's first things (out of the `unchanged` first ones) the picture holds as they draw
  // now; 0 when it holds none. `base` is the digest of what is drawn before every thing (the bars).
  [[nodiscard]] size_t Holding(const FrameDamage::Thing* things, size_t unchanged, uint64_t base, int outputWidth,
                               int outputHeight) const;
  // The output as it stands becomes the picture of the first `count` things; false when it cannot be kept.
  bool Take(const FrameDamage::Thing* things, size_t count, uint64_t base, int outputWidth, int outputHeight);
  // Copies the picture's pixels of `region` to the same place of the output.
  void CopyTo(const PixelRect& region) const;
  void Release();

  // A picture is taken only where a frame repaints at least this share of the output: below it, drawing the
  // layers of the damaged regions costs less than copying a whole output once.
  static constexpr double kMinShare = 0.3;

 private:
  [[nodiscard]] static uint64_t DigestOf(const FrameDamage::Thing* things, size_t count, uint64_t base);

  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0, height_ = 0;
  size_t count_ = 0;
  uint64_t digest_ = 0;
};

}  // namespace engine::sdl
