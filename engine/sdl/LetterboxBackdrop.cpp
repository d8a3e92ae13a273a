/*
 * Paints a dim, soft copy of the scene's backdrop behind a letterboxed canvas. Draw looks for
 * bars, picks the backdrop item from the draw list, then fills with its darkened colour if it has
 * no sprite, or stretches a tiny texture from Blurred. That texture is computed on the CPU once
 * per sprite name and kept until destruction, while the item's tint is applied at each draw. The
 * painting ignores what is already in the target and spans the canvas area too, so it has to come
 * before the canvas' own items.
 */
#include "engine/sdl/LetterboxBackdrop.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/sdl/SpriteCache.h"
#include "engine/ui/Canvas.h"

namespace engine::sdl {

namespace {

// Clamping comes before the cast, since a value past 1 would wrap round in a Uint8; 0.5 gives
// 127.5, rounded to 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Three passes of a 3×3 box blur on a small RGBA picture, edges repeated: close to a gaussian.
void Blur(std::vector<float>& px, int w, int h) {
  // Each pass blurs rows into this buffer and columns back out of it, so no average reads a
  // neighbour already changed in the same step.
  std::vector<float> tmp(px.size());
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c) {
          float sum = 0.0f;
          // At x = 0 the clamp counts pixel 0 twice and pixel 1 once, so the divisor stays 3 and
          // edges don't darken.
          for (int d = -1; d <= 1; ++d) sum += px[(static_cast<size_t>(y) * w + std::clamp(x + d, 0, w - 1)) * 4 + c];
          tmp[(static_cast<size_t>(y) * w + x) * 4 + c] = sum / 3.0f;
        }
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c) {
          float sum = 0.0f;
          for (int d = -1; d <= 1; ++d) sum += tmp[(static_cast<size_t>(std::clamp(y + d, 0, h - 1)) * w + x) * 4 + c];
          px[(static_cast<size_t>(y) * w + x) * 4 + c] = sum / 3.0f;
        }
  }
}

}  // namespace

// The renderer must still exist here: SDL frees a renderer's textures along with it, which would
// leave these pointers dangling.
LetterboxBackdrop::~LetterboxBackdrop() {
  for (auto& [name, texture] : blurred_)
    if (texture != nullptr) SDL_DestroyTexture(texture);
}

// Items are in drawing order, so the first match lies bottom-most. The result points into `items`
// and lasts only while that vector is unchanged.
const UiDrawItem* LetterboxBackdrop::FindBackdrop(const std::vector<UiDrawItem>& items) {
  constexpr float kSlack = 1.0f;  // canvas units
  for (const UiDrawItem& item : items) {
    if (item.kind != UiDrawItem::Kind::Image || item.worldSpace || item.clip || item.canvas == nullptr) continue;
    if (item.color.a < 0.99f || item.imageType == ImageType::Filled) continue;
    const Vector2 size = item.canvas->referenceSize();
    const auto& c = item.corners;  // bottom-left, top-left, top-right, bottom-right
    const bool upright = std::fabs(c[0].x - c[1].x) < kSlack && std::fabs(c[1].y - c[2].y) < kSlack;
    // On a canvas 1080 units wide, a right edge at 1079 still counts as covering and one at 1078
    // does not. Mirrored or upside-down corners fail here.
    const bool covers = c[0].x <= kSlack && c[0].y <= kSlack && c[2].x >= size.x - kSlack && c[2].y >= size.y - kSlack;
    if (upright && covers) return &item;
  }
  return nullptr;
}

SDL_Texture* LetterboxBackdrop::Blurred(const std::string& sprite) {
  // A stored null counts as found, so an unreadable sprite is not loaded again on every frame.
  if (const auto it = blurred_.find(sprite); it != blurred_.end()) return it->second;
  SDL_Texture* texture = nullptr;
  SDL_Surface* loaded = SpriteCache::IsPlainName(sprite) ? IMG_Load((folder_ / (sprite + ".png")).string().c_str()) : nullptr;
  // RGBA32 means bytes in the order R, G, B, A on any platform, which the indexing by `c` and
  // `p[3]` below relies on.
  SDL_Surface* rgba = loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (loaded != nullptr) SDL_FreeSurface(loaded);
  if (rgba != nullptr && rgba->w > 0 && rgba->h > 0) {
    // Averaged down to a few dozen pixels, blurred there and darkened; see-through parts show as black.
    const int w = std::max(1, rgba->w >= rgba->h ? kBlurredSide : kBlurredSide * rgba->w / rgba->h);
    // A 1080×1920 picture becomes 22×40; the lower bound of 1 keeps a very thin one from losing a
    // side.
    const int h = std::max(1, rgba->h >= rgba->w ? kBlurredSide : kBlurredSide * rgba->h / rgba->w);
    std::vector<float> px(static_cast<size_t>(w) * h * 4, 0.0f);
    std::vector<int> count(static_cast<size_t>(w) * h, 0);
    const auto* src = static_cast<const Uint8*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
      for (int x = 0; x < rgba->w; ++x) {
        const Uint8* p = src + static_cast<size_t>(y) * rgba->pitch + static_cast<size_t>(x) * 4;
        // Integer scaling keeps the cell in range: of 1920 rows onto 40, row 1919 lands in 39.
        const size_t cell = static_cast<size_t>(y * h / rgba->h) * w + static_cast<size_t>(x * w / rgba->w);
        const float a = static_cast<float>(p[3]) / 255.0f;
        // Weighted by alpha but later divided by the plain pixel count: a value of 200 at alpha 51
        // adds just 40.
        for (int c = 0; c < 3; ++c) px[cell * 4 + c] += static_cast<float>(p[c]) * a;
        ++count[cell];
      }
    for (size_t i = 0; i < count.size(); ++i)
      for (int c = 0; c < 3; ++c) px[i * 4 + c] /= static_cast<float>(std::max(1, count[i]));
    Blur(px, w, h);
    if (SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)) {
      for (int y = 0; y < h; ++y) {
        // Rows are stepped by pitch, as SDL may pad them beyond w * 4 bytes.
        auto* row = static_cast<Uint8*>(small->pixels) + static_cast<size_t>(y) * small->pitch;
        for (int x = 0; x < w; ++x) {
          for (int c = 0; c < 3; ++c)
            row[x * 4 + c] = static_cast<Uint8>(std::clamp(px[(static_cast<size_t>(y) * w + x) * 4 + c] * kDarken, 0.0f, 255.0f));
          row[x * 4 + 3] = 255;
        }
      }
      texture = SDL_CreateTextureFromSurface(renderer_, small);
      // Linear filtering hides the enlargement; nearest sampling would show each small pixel as a
      // block.
      if (texture != nullptr) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
      SDL_FreeSurface(small);
    }
  }
  if (rgba != nullptr) SDL_FreeSurface(rgba);
  blurred_.emplace(sprite, texture);
  return texture;
}

void LetterboxBackdrop::Draw(const std::vector<UiDrawItem>& items, const Letterbox& box, int outputWidth,
                             int outputHeight) {
  const auto w = static_cast<float>(outputWidth), h = static_cast<float>(outputHeight);
  if (box.width >= w - 0.5f && box.height >= h - 0.5f) return;  // no bars
  const UiDrawItem* backdrop = FindBackdrop(items);
  if (backdrop == nullptr) return;
  const Color& tint = backdrop->color;
  if (backdrop->sprite.empty()) {
    SDL_SetRenderDrawColor(renderer_, Channel(tint.r * kDarken), Channel(tint.g * kDarken), Channel(tint.b * kDarken), 255);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, nullptr);
    return;
  }
  SDL_Texture* texture = Blurred(backdrop->sprite);
  if (texture == nullptr) return;
  // The canvas' picture enlarged about the canvas' centre until it covers the whole window.
  const float cover = std::max(w / std::max(1.0f, box.width), h / std::max(1.0f, box.height));
  // For a 608×1080 box in a 1920×1080 window, cover is about 3.16: the picture becomes 1920 wide
  // and about 3411 high, its overflow cut off above and below.
  const float cw = box.width * cover, ch = box.height * cover;
  const SDL_FRect dst{box.x + box.width * 0.5f - cw * 0.5f, box.y + box.height * 0.5f - ch * 0.5f, cw, ch};
  // Set on every draw because items with different tints can share the texture. kDarken is already
  // in its pixels, so it is not applied again.
  SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
}

}  // namespace engine::sdl
