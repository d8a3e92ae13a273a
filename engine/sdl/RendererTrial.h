#pragma once

#include <cstdint>
#include <vector>

#include <SDL.h>

namespace engine::sdl {

// A small window of its own drawn by SDL's software renderer, to hold the window's own loops against: lay the
// pixels under, let SDL draw, and see whether it shows what ours drew. Made once per self-check.
class RendererTrial {
 public:
  RendererTrial(int width, int height);
  ~RendererTrial();
  RendererTrial(const RendererTrial&) = delete;
  RendererTrial& operator=(const RendererTrial&) = delete;

  [[nodiscard]] bool ready() const { return renderer_ != nullptr; }
  [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }
  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }

  // A streaming picture of this format and blend mode holding `pixels` (width × height, tightly packed),
  // owned by the trial's renderer; null when it cannot be made.
  SDL_Texture* Picture(Uint32 format, SDL_BlendMode mode, const std::vector<uint32_t>& pixels, int width, int height) const;
  // The window's pixels set to `under` (width × height, packed).
  void Lay(const std::vector<uint32_t>& under) const;
  // Whether what SDL drew, once flushed, is `mine`.
  bool Shows(const std::vector<uint32_t>& mine) const;

 private:
  int width_, height_;
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine::sdl
