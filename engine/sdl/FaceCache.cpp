/*
 * Finds runs of layers that can be copied as one picture and keeps those pictures between frames.
 * Prepare walks the items in order: an opaque cover starts a run, RunEnd finds how far it reaches,
 * and a signature over its layers decides whether the kept picture still holds, is to be painted
 * by Paint or must wait a frame. Its results, faces_ and faceAt_, are rebuilt on each call, so
 * StartingAt and SplitPoint answer for the latest Prepare only. kept_ owns the textures; the faces
 * borrow them.
 */
#include "engine/sdl/FaceCache.h"

#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/sdl/UiRenderer.h"

namespace engine::sdl {

namespace {

constexpr long long kKeepFrames = 240;

bool Inside(const GameObject* object, const GameObject* ancestor) {
  for (const GameObject* o = object; o != nullptr; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

// Drawn pixel for pixel, in the same place, whatever its scale: no turn or shear.
bool Upright(const UiDrawItem& item) { return item.toCanvas.b == 0.0f && item.toCanvas.c == 0.0f; }

// The drawing records of a thing lie one pixel wider all round than what it paints; a rectangle's expected
// footprint one more, as its edges are not yet rounded to whole pixels.
PixelRect Grown(const PixelRect& r, int by) { return {r.x0 - by, r.y0 - by, r.x1 + by, r.y1 + by}; }

}  // namespace

FaceCache::~FaceCache() {
  for (auto& [key, kept] : kept_) Release(kept);
}

// With a face over items 3 to 7, an index of 5 gives 3, while 3 and 8 come back as they are, since
// neither cuts the face.
size_t FaceCache::SplitPoint(size_t index) const {
  for (const Face& face : faces_)
    if (face.first < index && index <= face.last) return face.first;
  return index;
}

void FaceCache::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (enabled) return;
  for (auto& [key, kept] : kept_) Release(kept);
  kept_.clear();
  faces_.clear();
  faceAt_.clear();
}

void FaceCache::Release(Kept& kept) {
  if (kept.texture != nullptr) SDL_DestroyTexture(kept.texture);
  kept.texture = nullptr;
  kept.painted = false;
}

// The run stops at the first item that does not fit, so it has no gaps. Returning `base` means a
// run of one, which Prepare rejects as shorter than kMinLayers.
size_t FaceCache::RunEnd(const std::vector<UiDrawItem>& items, size_t base, const PixelRect& box) const {
  const UiDrawItem& first = items[base];
  const GameObject* parent = first.object != nullptr ? first.object->parent() : nullptr;
  if (parent == nullptr || !Upright(first)) return base;
  const PixelRect room = Grown(box, 2);
  size_t end = base;
  for (size_t j = base + 1; j < items.size(); ++j) {
    const UiDrawItem& item = items[j];
    if (!Inside(item.object, parent) || item.canvas != first.canvas || item.worldSpace || !Upright(item)) break;
    if (!room.Contains(UiRenderer::Footprint(item, outputWidth_, outputHeight_))) break;
    end = j;
  }
  return end;
}

void FaceCache::Prepare(const std::vector<UiDrawItem>& items, const FrameDamage::Thing* things, int outputWidth,
                        int outputHeight) {
  ++frame_;
  faces_.clear();
  faceAt_.assign(items.size(), -1);
  if (!enabled_) return;
  outputWidth_ = outputWidth;
  outputHeight_ = outputHeight;
  const double outputArea = static_cast<double>(outputWidth) * outputHeight;
  for (size_t i = 0; i < items.size();) {
    const std::optional<UiRenderer::Cover> cover = ui_->OpaqueCover(items[i], outputWidth, outputHeight);
    // At 1920 by 1080 the limit is 518,400 pixels.
    if (!cover || static_cast<double>(cover->box.area()) > kMaxShare * outputArea) {
      ++i;
      continue;
    }
    const size_t end = RunEnd(items, i, cover->box);
    if (end + 1 - i < kMinLayers) {
      ++i;
      continue;
    }
    uint64_t signature = 0x6A09E667F3BCC909ull ^ (end - i);
    for (size_t k = i; k <= end; ++k) {
      signature = (signature ^ things[k].signature) * 0x9E3779B97F4A7C15ull;
      signature ^= signature >> 29;
    }
    Kept& kept = kept_[things[i].key];
    kept.lastSeen = frame_;
    if (kept.signature != signature) {
      kept.signature = signature;
      kept.sameFrames = 0;
      kept.painted = false;
      kept.refused = false;
      // Steps on by one item rather than past the run, since a layer inside it may start a smaller
      // face that has not changed.
      ++i;
      continue;
    }
    ++kept.sameFrames;
    Face face{i, end, cover->box, cover->mask ? cover->box.Intersected(*cover->mask) : cover->box, cover->cornerSide,
              nullptr, {}};
    // A failed Paint sets `refused`, which lasts until the signature changes, so a run that cannot
    // be cached is not tried again each frame.
    if (!kept.refused && !face.shown.empty() && !kept.painted) kept.refused = !Paint(kept, items, face, outputWidth, outputHeight);
    if (kept.refused || face.shown.empty()) {
      ++i;
      continue;
    }
    face.texture = kept.texture;
    face.drawn = kept.drawn;
    faceAt_[i] = static_cast<int>(faces_.size());
    faces_.push_back(std::move(face));
    i = end + 1;
  }
  if (frame_ % 60 == 0) {
    for (auto it = kept_.begin(); it != kept_.end();) {
      // Checked every 60 frames, so a picture goes 241 to 300 frames after its run was last seen.
      if (frame_ - it->second.lastSeen > kKeepFrames) {
        Release(it->second);
        it = kept_.erase(it);
      } else {
        ++it;
      }
    }
  }
}

bool FaceCache::Paint(Kept& kept, const std::vector<UiDrawItem>& items, const Face& face, int outputWidth,
                      int outputHeight) {
  const int width = face.box.x1 - face.box.x0, height = face.box.y1 - face.box.y0;
  if (kept.texture == nullptr || kept.width != width || kept.height != height) {
    Release(kept);
    kept.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (kept.texture == nullptr) return false;
    kept.width = width, kept.height = height;
    SDL_SetTextureBlendMode(kept.texture, SDL_BLENDMODE_NONE);  // the opaque picture under it all: a plain copy
  }
  SDL_Texture* before = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, kept.texture) != 0) return false;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  // A reused texture still holds the former face, which would otherwise show in the see-through
  // corners.
  SDL_RenderClear(renderer_);
  // The texture is the box's piece of the output: the items draw at their own output pixels, moved by the
  // viewport, so every rounding is the one the window's own drawing makes.
  const SDL_Rect view{-face.box.x0, -face.box.y0, outputWidth, outputHeight};
  // With the box at (300, 200), output pixel (310, 205) lands on texture pixel (10, 5).
  SDL_RenderSetViewport(renderer_, &view);
  only_.assign(items.size(), false);
  for (size_t k = face.first; k <= face.last; ++k) only_[k] = true;
  ui_->SetFrameClip(std::nullopt);
  // The whole list is passed with a mask, not just the run, so drawn_ can be read with the same
  // indices as `items`.
  ui_->Draw(items, outputWidth, outputHeight, &drawn_, &only_);
  SDL_SetRenderTarget(renderer_, before);
  kept.drawn.clear();
  const PixelRect room = Grown(face.box, 1);
  for (size_t k = face.first; k <= face.last; ++k) {
    if (!room.Contains(drawn_[k].box())) return false;  // a text reached past the picture: cut off in the texture
    kept.drawn.push_back(drawn_[k].box());
  }
  kept.painted = true;
  return true;
}

}  // namespace engine::sdl
