/*
 * Keeps the output's pixels in a streaming texture and tells by a digest whether they still match
 * the start of a frame's drawing list. Take reads the pixels back and stores count_ and digest_
 * with them; Holding recomputes the digest over the same number of things. Call Holding before
 * CopyTo, since CopyTo does not check that the picture is current.
 */
#include "engine/sdl/UnderLayer.h"

#include <SDL.h>

namespace engine::sdl {

UnderLayer::~UnderLayer() { Release(); }

void UnderLayer::Release() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  count_ = 0;
}

uint64_t UnderLayer::DigestOf(const FrameDamage::Thing* things, size_t count, uint64_t base) {
  // Each signature already takes in the key of the thing before it: a change of order changes the digest.
  uint64_t h = 0x452821E638D01377ull ^ base;
  for (size_t i = 0; i < count; ++i) {
    // Hiding a thing changes the digest even when its signature stays the same.
    h = (h ^ things[i].signature ^ (things[i].hidden ? 0x9E3779B97F4A7C15ull : 0)) * 0x100000001B3ull;
    h ^= h >> 31;
  }
  return h ^ count;
}

size_t UnderLayer::Holding(const FrameDamage::Thing* things, size_t unchanged, uint64_t base, int outputWidth,
                           int outputHeight) const {
  // With count_ 5 and unchanged 3 the picture includes a changed thing, so the answer is 0. The
  // same test keeps DigestOf inside the first `unchanged` entries.
  if (texture_ == nullptr || count_ == 0 || count_ > unchanged || width_ != outputWidth || height_ != outputHeight) return 0;
  return DigestOf(things, count_, base) == digest_ ? count_ : 0;
}

bool UnderLayer::Take(const FrameDamage::Thing* things, size_t count, uint64_t base, int outputWidth, int outputHeight) {
  Uint32 format = SDL_PIXELFORMAT_RGB888;
  if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) {
    if (const Uint32 windowFormat = SDL_GetWindowPixelFormat(window); windowFormat != SDL_PIXELFORMAT_UNKNOWN) format = windowFormat;
  }
  if (texture_ == nullptr || width_ != outputWidth || height_ != outputHeight) {
    Release();
    texture_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, outputWidth, outputHeight);
    if (texture_ == nullptr) return false;
    width_ = outputWidth, height_ = outputHeight;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);  // it is the output's own pixels: copied back as they are
  }
  void* pixels = nullptr;
  int pitch = 0;
  Uint32 textureFormat = format;
  // A reused texture keeps the format it was created with, which may differ from the window's
  // present one, and the pixels must be read in the texture's layout.
  SDL_QueryTexture(texture_, &textureFormat, nullptr, nullptr, nullptr);
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) {
    Release();
    return false;
  }
  const bool read = SDL_RenderReadPixels(renderer_, nullptr, textureFormat, pixels, pitch) == 0;
  SDL_UnlockTexture(texture_);
  // The lock and a failed read may have spoilt the earlier picture, so it is given up and Holding
  // answers 0.
  if (!read) {
    Release();
    return false;
  }
  count_ = count;
  digest_ = DigestOf(things, count, base);
  return true;
}

void UnderLayer::CopyTo(const PixelRect& region) const {
  if (texture_ == nullptr || region.empty()) return;
  const SDL_Rect area{region.x0, region.y0, region.x1 - region.x0, region.y1 - region.y0};
  SDL_RenderCopy(renderer_, texture_, &area, &area);
}

}  // namespace engine::sdl
