/*
 * Keeps turned pictures as upright boxes of finished pixels, so a quad that holds its shape need
 * not have its triangles worked out again. Get reduces the quad to a whole-pixel box plus corner
 * offsets, looks for a copy under those, and otherwise calls Make if churn_ allows one. Nothing is
 * drawn to the window here: the caller gets a texture and its place, or nullopt when there is no
 * copy. The textures belong to copies_, and their age is counted in the frames of sprites_.
 */
#include "engine/sdl/TurnedCopies.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <SDL.h>

#include "engine/sdl/SoftBlit.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/sdl/TurnedBlit.h"

namespace engine::sdl {

namespace {

constexpr long long kKeepFrames = 240;
// Corners are told apart to this fraction of a pixel: a quad moved by less lands on the same pixels.
constexpr float kSteps = 256.0f;

}  // namespace

TurnedCopies::~TurnedCopies() {
  for (auto& [key, kept] : copies_) SDL_DestroyTexture(kept.texture);
}

std::optional<TurnedCopies::Copy> TurnedCopies::Get(const std::string& name, SDL_Texture* texture, const PixelQuad& quad) {
  if (texture == nullptr || name.empty()) return std::nullopt;
  const long long frame = sprites_->frame();
  // The sweep runs from Get itself, at most once in 60 frames, so old copies stay while nobody
  // asks for one. It comes before the lookup, so no texture found below can be destroyed by it in
  // the same call.
  if (frame - swept_ >= 60) {
    swept_ = frame;
    for (auto it = copies_.begin(); it != copies_.end();) {
      if (frame - it->second.lastUsed > kKeepFrames) {
        SDL_DestroyTexture(it->second.texture);
        it = copies_.erase(it);
      } else {
        ++it;
      }
    }
  }
  float x0 = quad[0].x, y0 = quad[0].y, x1 = x0, y1 = y0;
  for (const Vector2 p : quad) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return std::nullopt;
  // The box grows outwards to whole pixels: corners spanning x 10.25 to 50.5 give left 10 and
  // width 51 - 10 = 41.
  const float left = std::floor(x0), top = std::floor(y0);
  const int width = static_cast<int>(std::ceil(x1) - left), height = static_cast<int>(std::ceil(y1) - top);
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
  // Shifted by whole pixels, the corners keep their fractions and the triangles cover the same pixels.
  PixelQuad shifted = quad;
  // The key holds the name and not the texture, so a name has to keep standing for the same
  // picture while its copies live.
  std::string key = name;
  for (Vector2& p : shifted) {
    p.x -= left, p.y -= top;
    // An offset of 0.25 is written as 64. The box's own place stays out of the key, so a quad
    // moved by whole pixels finds the same copy.
    key += ':' + std::to_string(std::lround(p.x * kSteps)) + ',' + std::to_string(std::lround(p.y * kSteps));
  }
  // The place is worked out anew for each call, since one kept texture may serve several places.
  const Copy at{nullptr, static_cast<int>(left), static_cast<int>(top), width, height};
  if (const auto it = copies_.find(key); it != copies_.end()) {
    it->second.lastUsed = frame;
    Copy copy = at;
    copy.texture = it->second.texture;
    return copy;
  }
  if (!churn_.MayCopy(name, key, frame)) return std::nullopt;
  SDL_Texture* made = Make(texture, shifted, width, height);
  if (made == nullptr) return std::nullopt;
  // From here the map owns the texture; the caller only borrows it and must not destroy it.
  copies_[key] = {made, frame};
  Copy copy = at;
  copy.texture = made;
  return copy;
}

SDL_Texture* TurnedCopies::Make(SDL_Texture* texture, const PixelQuad& shifted, int width, int height) {
  // Top-left, top-right, bottom-right, bottom-left, split as a quad drawn straight is.
  const std::array<size_t, 4> corner{1, 2, 3, 0};
  const std::array<SDL_FPoint, 4> uv{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  const SDL_Color white{255, 255, 255, 255};
  std::vector<SDL_Vertex> vertices;
  for (size_t i = 0; i < 4; ++i) vertices.push_back({{shifted[corner[i]].x, shifted[corner[i]].y}, white, uv[i]});
  const int indices[] = {0, 1, 2, 0, 2, 3};
  // The picture's own pixels, untinted and unblended: the tint and the blend come when the box is drawn, as
  // SDL's triangles would blend them.
  if (SDL_Surface* own = TurnedBlit::Copy(texture, vertices.data(), 4, indices, 6, width, height)) {
    SDL_Texture* copy = SoftBlit::MakeTexture(renderer_, own, true);
    SDL_FreeSurface(own);
    return copy;
  }
  SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (target == nullptr) return nullptr;
  // Whatever is being drawn (the window or a face) is drawn on after the copy is made, as it was.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  SDL_Rect clip{};
  SDL_RenderGetClipRect(renderer_, &clip);
  SDL_BlendMode drawMode = SDL_BLENDMODE_NONE, textureMode = SDL_BLENDMODE_BLEND;
  SDL_GetRenderDrawBlendMode(renderer_, &drawMode);
  SDL_GetTextureBlendMode(texture, &textureMode);
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(texture, &a);

  SDL_Surface* pixels = nullptr;
  // If any step in here fails, pixels stays null and control still reaches the restoring calls
  // below.
  if (SDL_SetRenderTarget(renderer_, target) == 0) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // With blending off and neutral mods, the texels' alpha is written as it is instead of being
    // mixed into the cleared target.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    if (SDL_RenderGeometry(renderer_, texture, vertices.data(), 4, indices, 6) == 0) {
      pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
      // Reading takes from the current target, so it has to happen before the previous one is put
      // back.
      if (pixels != nullptr &&
          SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch) != 0) {
        SDL_FreeSurface(pixels);
        pixels = nullptr;
      }
    }
  }
  // The target goes back before the clip, because a clip is set on whichever target is current.
  SDL_SetRenderTarget(renderer_, previous);
  // Null turns clipping off, which an empty rectangle would not say clearly; hence the separate
  // flag.
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, drawMode);
  SDL_SetTextureBlendMode(texture, textureMode);
  SDL_SetTextureColorMod(texture, r, g, b);
  SDL_SetTextureAlphaMod(texture, a);
  SDL_DestroyTexture(target);
  if (pixels == nullptr) return nullptr;
  SDL_Texture* copy = SoftBlit::MakeTexture(renderer_, pixels, true);
  SDL_FreeSurface(pixels);
  return copy;
}

}  // namespace engine::sdl
