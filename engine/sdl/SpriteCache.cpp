/*
 * Turns picture names into textures, loading each PNG at the first request and answering later
 * requests from memory. With the software renderer the decoded pixels are kept too, so that Sized
 * can make copies at the exact size asked for instead of having the picture scaled at every draw.
 * A name that cannot be loaded is stored with a shared checkerboard. EndFrame moves the frame
 * count that dates each use of a copy, and clears out those left idle.
 */
#include "engine/sdl/SpriteCache.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/sdl/QuadDrawing.h"
#include "engine/sdl/SoftBlit.h"

namespace engine::sdl {

namespace {

constexpr long long kKeepSizedFrames = 240;
// Four bytes a pixel make 64 MiB for the largest copy allowed, 4096 by 4096.
constexpr int kMaxSizedSide = 4096;

// Whether every pixel of an RGBA32 surface is fully opaque.
bool Opaque(const SDL_Surface* surface) {
  const auto* rows = static_cast<const Uint8*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y) {
    const Uint8* p = rows + static_cast<size_t>(y) * surface->pitch;
    // RGBA32 fixes the order of the bytes, so alpha is the fourth on any machine.
    for (int x = 0; x < surface->w; ++x)
      if (p[x * 4 + 3] != 255) return false;
  }
  return true;
}

// The side of the corner squares that hold every see-through pixel of an RGBA32 surface; -1 when those would
// reach a quarter of its width or height.
int CornerSide(const SDL_Surface* surface) {
  const auto* rows = static_cast<const Uint8*>(surface->pixels);
  const int limit = std::min(surface->w, surface->h) / 4;
  int side = 0;
  for (int y = 0; y < surface->h; ++y) {
    const Uint8* p = rows + static_cast<size_t>(y) * surface->pitch;
    // Distances run from the nearest edge, so one square side serves all four corners. In a 40 by
    // 20 picture the limit is 5: a see-through pixel at (2, 17) is 2 from both edges and needs a
    // side of 3, while one at (20, 0) is 19 from the nearest side edge, needs 20 and gives -1.
    const int dy = std::min(y, surface->h - 1 - y);
    for (int x = 0; x < surface->w; ++x) {
      if (p[x * 4 + 3] == 255) continue;
      side = std::max(side, std::max(std::min(x, surface->w - 1 - x), dy) + 1);
      if (side > limit) return -1;
    }
  }
  return side;
}

// A texture of an opaque picture for the software renderer, kept without an alpha channel as the window is:
// copied whole it is a plain copy, and faded SDL blends it by one alpha for all pixels, several times faster
// than through each pixel's own. Streaming, so that the window can read it to draw it turned.
SDL_Texture* OpaqueTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  SDL_Surface* solid = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB888, 0);
  if (solid == nullptr) return SDL_CreateTextureFromSurface(renderer, surface);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, solid->w, solid->h);
  if (texture != nullptr && SDL_UpdateTexture(texture, nullptr, solid->pixels, solid->pitch) != 0) {
    SDL_DestroyTexture(texture);
    texture = nullptr;
  }
  if (texture == nullptr) texture = SDL_CreateTextureFromSurface(renderer, solid);
  SDL_FreeSurface(solid);
  return texture;
}

// A texture of a picture with see-through pixels for the software renderer, one the window blends itself.
SDL_Texture* SeeThroughTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  // The fallback is not a streaming texture, so SoftBlit::Draw turns it down and SDL draws it.
  if (SDL_Texture* texture = SoftBlit::MakeTexture(renderer, surface)) return texture;
  return SDL_CreateTextureFromSurface(renderer, surface);
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::filesystem::path folder, bool software)
    : renderer_(renderer), folder_(std::move(folder)), software_(software) {}

// The textures are destroyed here, so the renderer must outlive the cache.
SpriteCache::~SpriteCache() {
  for (auto& [key, copy] : sized_) SDL_DestroyTexture(copy.sprite.texture);
  for (auto& [name, sprite] : sprites_) {
    // Placeholder entries share one texture, which is destroyed once, further down.
    if (sprite.placeholder) continue;
    if (sprite.texture != nullptr) SDL_DestroyTexture(sprite.texture);
    if (sprite.surface != nullptr) SDL_FreeSurface(sprite.surface);
  }
  if (white_.texture != nullptr) SDL_DestroyTexture(white_.texture);
  if (placeholder_.texture != nullptr) SDL_DestroyTexture(placeholder_.texture);
}

// The name becomes part of a path: with no separators and no leading dot it cannot step out of the
// folder.
bool SpriteCache::IsPlainName(const std::string& name) {
  if (name.empty() || name.size() > 128 || name.front() == '.') return false;
  for (const char c : name) {
    const bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '-' ||
                    c == '.';
    if (!ok) return false;
  }
  return true;
}

const SpriteCache::Sprite& SpriteCache::Get(const std::string& name) {
  if (const auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  Sprite sprite = Load(name);
  // The failure is stored under the name as well, so the file is not tried again and the warning
  // is not repeated.
  if (sprite.texture == nullptr) {
    if (placeholder_.texture == nullptr) placeholder_ = MakeSolid(true);
    sprite = placeholder_;
  }
  return sprites_.emplace(name, sprite).first->second;
}

// The result may have another size than asked for: whenever no copy can be made or is allowed, the
// original comes back.
const SpriteCache::Sprite& SpriteCache::Sized(const std::string& name, int width, int height) {
  const Sprite& original = Get(name);
  if (!software_ || original.surface == nullptr || width <= 0 || height <= 0 || width > kMaxSizedSide ||
      height > kMaxSizedSide || (width == original.width && height == original.height))
    return original;
  // No plain name contains '@', so a name and a size cannot run together: "card" at 120 by 80
  // becomes "card@120x80".
  std::string key = name + '@' + std::to_string(width) + 'x' + std::to_string(height);
  if (auto it = sized_.find(key); it != sized_.end()) {
    it->second.lastUsed = frame_;
    return it->second.sprite;
  }
  // On a refusal nothing is stored, so the next call for this size asks again.
  if (!churn_.MayCopy(name, key, frame_)) return original;
  SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (scaled == nullptr) return original;
  SDL_Texture* texture = nullptr;
  int cornerSide = -1;
  // SDL's linear stretch needs 32-bit surfaces of one format on both sides, here RGBA32. It starts
  // from the original each time, so blur does not build up from copy to copy.
  if (SDL_SoftStretchLinear(original.surface, nullptr, scaled, nullptr) == 0) {
    texture = original.opaque ? OpaqueTexture(renderer_, scaled) : SeeThroughTexture(renderer_, scaled);
    // Counted in pixels, the corner side changes with the size and is measured afresh.
    cornerSide = original.opaque ? 0 : CornerSide(scaled);
  }
  SDL_FreeSurface(scaled);
  if (texture == nullptr) return original;
  // A texture without an alpha channel does not blend by default, and fading would have no effect.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  if (original.opaque) MarkOpaque(texture);
  SizedCopy copy{{texture, width, height, false, nullptr, original.opaque, cornerSide}, frame_};
  return sized_.emplace(std::move(key), copy).first->second.sprite;
}

// Call once a frame. It may destroy copies, so a sprite obtained from Sized should not be held
// past it.
void SpriteCache::EndFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  for (auto it = sized_.begin(); it != sized_.end();) {
    // With a sweep every 60 frames, a copy goes after 241 to 300 idle frames: last used at frame
    // 60, it stays at 300 (240 idle) and goes at 360.
    if (frame_ - it->second.lastUsed > kKeepSizedFrames) {
      SDL_DestroyTexture(it->second.sprite.texture);
      it = sized_.erase(it);
    } else {
      ++it;
    }
  }
}

const SpriteCache::Sprite& SpriteCache::White() {
  if (white_.texture == nullptr) white_ = MakeSolid(false);
  return white_;
}

// An empty sprite, with no texture, tells Get to use the placeholder.
SpriteCache::Sprite SpriteCache::Load(const std::string& name) const {
  if (!IsPlainName(name)) {
    Log().warn("Sprite '{}' is not a plain name; drawing the placeholder", name);
    return {};
  }
  const std::filesystem::path path = folder_ / (name + ".png");
  SDL_Surface* surface = IMG_Load(path.string().c_str());
  if (surface == nullptr) {
    Log().warn("Sprite '{}' is missing ({}); drawing the placeholder", name, path.string());
    return {};
  }
  Sprite sprite;
  sprite.width = surface->w;
  sprite.height = surface->h;
  // If this conversion fails the sprite still gets an ordinary texture, but Sized will make no
  // copies of it.
  if (software_) sprite.surface = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  sprite.opaque = sprite.surface != nullptr && Opaque(sprite.surface);
  sprite.texture = sprite.opaque                 ? OpaqueTexture(renderer_, sprite.surface)
                   : sprite.surface != nullptr ? SeeThroughTexture(renderer_, sprite.surface)
                                               : SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (sprite.texture == nullptr) {
    Log().warn("Sprite '{}' could not become a texture: {}", name, SDL_GetError());
    // The empty sprite returned below no longer refers to these pixels, so they are freed here.
    if (sprite.surface != nullptr) SDL_FreeSurface(sprite.surface);
    return {};
  }
  SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_BLEND);
  // SoftBlit resizes only textures set to linear scaling.
  SDL_SetTextureScaleMode(sprite.texture, SDL_ScaleModeLinear);
  sprite.cornerSide = sprite.surface == nullptr ? -1 : sprite.opaque ? 0 : CornerSide(sprite.surface);
  if (sprite.opaque) MarkOpaque(sprite.texture);
  return sprite;
}

SpriteCache::Sprite SpriteCache::MakeSolid(bool checker) const {
  constexpr int kSize = 16;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return {};
  auto* pixels = static_cast<Uint32*>(surface->pixels);
  const Uint32 white = SDL_MapRGBA(surface->format, 255, 255, 255, 255);
  const Uint32 magenta = SDL_MapRGBA(surface->format, 255, 0, 255, 255);
  const Uint32 black = SDL_MapRGBA(surface->format, 0, 0, 0, 255);
  // The squares are 4 pixels wide: (5, 2) gives 1 + 0, odd, so black. The pitch is in bytes and is
  // divided by 4 to step in whole pixels.
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      pixels[y * (surface->pitch / 4) + x] = !checker ? white : (((x / 4) + (y / 4)) % 2 == 0 ? magenta : black);
  Sprite sprite;
  sprite.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  sprite.width = kSize;
  sprite.height = kSize;
  // Tells the destructor that entries copied from this sprite do not own its texture.
  sprite.placeholder = checker;
  SDL_FreeSurface(surface);
  if (sprite.texture != nullptr) {
    SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_BLEND);
    // The checkerboard stays sharp; a white pixel has nothing to blur.
    SDL_SetTextureScaleMode(sprite.texture, SDL_ScaleModeNearest);
  }
  return sprite;
}

}  // namespace engine::sdl
