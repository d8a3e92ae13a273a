#include "engine/sdl/EdgeDepths.h"

#include <algorithm>
#include <cstdint>

#include <SDL.h>

namespace engine::sdl {

namespace {

// Only a streaming ARGB texture lends its pixels as they are (the software renderer's own memory).
int Measure(SDL_Texture* texture, int cornerSide) {
  Uint32 format = 0;
  int access = 0, w = 0, h = 0;
  if (texture == nullptr || SDL_QueryTexture(texture, &format, &access, &w, &h) != 0 ||
      format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING || cornerSide * 2 > std::min(w, h))
    return cornerSide;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return cornerSide;
  int depth = 0;
  // Every other pixel is opaque: only the corner squares are looked at.
  for (int y = 0; y < h; ++y) {
    const int dy = std::min(y, h - 1 - y);
    if (dy >= cornerSide) {
      y = h - cornerSide - 1;
      continue;
    }
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels) + static_cast<ptrdiff_t>(y) * pitch);
    for (int x = 0; x < w; ++x) {
      const int dx = std::min(x, w - 1 - x);
      if (dx >= cornerSide) {
        x = w - cornerSide - 1;
        continue;
      }
      if ((row[x] >> 24) != 255) depth = std::max(depth, std::min(dx, dy) + 1);
    }
  }
  SDL_UnlockTexture(texture);
  return depth;
}

}  // namespace

int EdgeDepths::Of(const std::string& key, SDL_Texture* texture, int cornerSide) {
  if (cornerSide <= 0) return 0;
  if (const auto it = depths_.find(key); it != depths_.end()) return it->second;
  if (depths_.size() >= kMaxKept) depths_.clear();
  const int depth = Measure(texture, cornerSide);
  depths_.emplace(key, depth);
  return depth;
}

}  // namespace engine::sdl
