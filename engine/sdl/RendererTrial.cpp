/*
 * Works on a plain memory surface that SDL's software renderer draws into, so Lay can write the
 * starting rows and Shows can read the result directly; both need ready() to be true.
 */
#include "engine/sdl/RendererTrial.h"

namespace engine::sdl {

RendererTrial::RendererTrial(int width, int height) : width_(width), height_(height) {
  // Four bytes a pixel without alpha; Shows compares the unused byte as well.
  target_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  renderer_ = target_ != nullptr ? SDL_CreateSoftwareRenderer(target_) : nullptr;
}

RendererTrial::~RendererTrial() {
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);  // its textures with it
  if (target_ != nullptr) SDL_FreeSurface(target_);
}

SDL_Texture* RendererTrial::Picture(Uint32 format, SDL_BlendMode mode, const std::vector<uint32_t>& pixels, int width,
                                    int height) const {
  if (renderer_ == nullptr || pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height)) return nullptr;
  SDL_Texture* texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, width, height);
  // Rows are taken as width * 4 bytes, so `format` must have four bytes a pixel.
  if (texture != nullptr &&
      (SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4) != 0 || SDL_SetTextureBlendMode(texture, mode) != 0)) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  return texture;
}

void RendererTrial::Lay(const std::vector<uint32_t>& under) const {
  // Row by row, since the surface's pitch may exceed width_ * 4 while `under` has no padding.
  for (int y = 0; y < height_; ++y)
    SDL_memcpy(static_cast<uint8_t*>(target_->pixels) + y * target_->pitch, under.data() + y * width_, width_ * 4);
}

bool RendererTrial::Shows(const std::vector<uint32_t>& mine) const {
  // SDL may still hold queued draws; unflushed, they would be missing from the surface.
  SDL_RenderFlush(renderer_);
  for (int y = 0; y < height_; ++y)
    if (SDL_memcmp(static_cast<uint8_t*>(target_->pixels) + y * target_->pitch, mine.data() + y * width_, width_ * 4) != 0)
      return false;
  return true;
}

}  // namespace engine::sdl
