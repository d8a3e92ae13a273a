/*
 * Renders text through SDL_ttf into textures and hands the same texture back while its face, pixel
 * size and text repeat. Get stamps an entry with the current frame on each request, and EndFrame
 * advances that frame count and frees entries whose stamp has grown old.
 */
#include "engine/sdl/TextTextureCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/sdl/FontSet.h"
#include "engine/sdl/SoftBlit.h"

namespace engine::sdl {

namespace {

constexpr long long kKeepFrames = 180;

}  // namespace

TextTextureCache::TextTextureCache(SDL_Renderer* renderer, std::shared_ptr<const FontSet> fonts)
    : renderer_(renderer), fonts_(std::move(fonts)) {
  SDL_RendererInfo info;
  software_ = renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

TextTextureCache::~TextTextureCache() {
  for (auto& [key, e] : entries_)
    if (e.texture != nullptr) SDL_DestroyTexture(e.texture);
}

const TextTextureCache::Entry& TextTextureCache::Get(int face, int pixelSize, const std::string& text) {
  if (text.empty()) return empty_;
  // The text comes last, after two numbers that hold no colon, so colons inside it cannot make two
  // keys alike.
  std::string key = std::to_string(face) + ':' + std::to_string(pixelSize) + ':' + text;
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUsed = frame_;
    return it->second;
  }
  Entry entry;
  entry.lastUsed = frame_;
  if (TTF_Font* font = fonts_->Font(face, pixelSize)) {
    if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
      // The software window blends its own kind of texture itself, faster than SDL.
      entry.texture = software_ ? SoftBlit::MakeTexture(renderer_, surface) : nullptr;
      if (entry.texture == nullptr) entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      entry.width = surface->w;
      entry.height = surface->h;
      SDL_FreeSurface(surface);
      if (entry.texture != nullptr) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
  }
  // A failed render is stored too, with a null texture, so it is not tried again while its text
  // keeps being asked for. The reference outlives later insertions, but not the entry's removal in
  // EndFrame.
  return entries_.emplace(std::move(key), entry).first->second;
}

void TextTextureCache::EndFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // Sweeps come every 60 frames: an entry last used at frame 10 survives frame 180 (age 170) and
    // goes at 240 (age 230).
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::sdl
