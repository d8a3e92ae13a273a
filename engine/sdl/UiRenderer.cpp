#include "engine/sdl/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/sdl/FillShape.h"
#include "engine/sdl/FontSet.h"
#include "engine/sdl/QuadDrawing.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/sdl/TextTextureCache.h"
#include "engine/ui/Canvas.h"

namespace engine::sdl {

namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// The picture's rectangle inside the item's: all of it, or the largest one of the sprite's shape, centred.
Rect PictureRect(const Rect& r, const SpriteCache::Sprite& sprite, bool preserveAspect) {
  if (!preserveAspect || sprite.width <= 0 || sprite.height <= 0 || r.width <= 0.0f || r.height <= 0.0f) return r;
  const float aspect = static_cast<float>(sprite.width) / static_cast<float>(sprite.height);
  if (r.width / r.height > aspect) {
    const float w = r.height * aspect;
    return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
  }
  const float h = r.width / aspect;
  return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

Vector2 ToPixel(const UiDrawItem& item, const Letterbox& box, Vector2 local) {
  return box.CanvasToPixel(item.toCanvas.Apply(local));
}

}  // namespace

void UiRenderer::Draw(const std::vector<UiDrawItem>& items, int outputWidth, int outputHeight) {
  const Canvas* lastCanvas = nullptr;
  Letterbox box = Letterbox::Fit(Canvas::kDefaultReferenceSize, outputWidth, outputHeight);
  for (const UiDrawItem& item : items) {
    if (const Canvas* canvas = item.object ? Canvas::RootOf(*item.object) : nullptr; canvas && canvas != lastCanvas) {
      lastCanvas = canvas;
      box = Letterbox::Fit(canvas->referenceSize(), outputWidth, outputHeight);
    }
    if (!SetClip(item.clip, box)) continue;
    if (item.kind == UiDrawItem::Kind::Image) {
      DrawImage(item, box);
    } else {
      DrawText(item, box);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

bool UiRenderer::SetClip(const std::optional<Rect>& clip, const Letterbox& box) {
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return true;
  }
  const Vector2 a = box.CanvasToPixel(clip->min());
  const Vector2 b = box.CanvasToPixel(clip->max());
  const int x0 = static_cast<int>(std::lround(std::min(a.x, b.x))), x1 = static_cast<int>(std::lround(std::max(a.x, b.x)));
  const int y0 = static_cast<int>(std::lround(std::min(a.y, b.y))), y1 = static_cast<int>(std::lround(std::max(a.y, b.y)));
  if (x1 <= x0 || y1 <= y0) return false;  // clipped away entirely
  const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
  SDL_RenderSetClipRect(renderer_, &r);
  return true;
}

void UiRenderer::DrawImage(const UiDrawItem& item, const Letterbox& box) {
  const SpriteCache::Sprite& sprite = item.sprite.empty() ? sprites_->White() : sprites_->Get(item.sprite);
  if (sprite.texture == nullptr) return;
  const Rect r = PictureRect(item.localRect, sprite, item.preserveAspect);
  const auto local = [&](Vector2 unit) { return Vector2{r.x + unit.x * r.width, r.y + unit.y * r.height}; };

  if (item.imageType != ImageType::Filled || item.fillAmount >= 1.0f) {
    const PixelQuad quad{ToPixel(item, box, local({0, 0})), ToPixel(item, box, local({0, 1})),
                         ToPixel(item, box, local({1, 1})), ToPixel(item, box, local({1, 0}))};
    DrawTexturedQuad(renderer_, sprite.texture, quad, {0, 0}, {1, 1}, item.color);
    return;
  }
  const FillShape shape = FillShape::Of(item.fillMethod, item.fillAmount, item.fillOrigin, item.fillClockwise);
  if (shape.empty()) return;
  const SDL_Color c{Channel(item.color.r), Channel(item.color.g), Channel(item.color.b), Channel(item.color.a)};
  std::vector<SDL_Vertex> vertices;
  const auto add = [&](Vector2 unit) {
    const Vector2 p = ToPixel(item, box, local(unit));
    vertices.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, c, SDL_FPoint{unit.x, 1.0f - unit.y}});
  };
  add(shape.pivot);
  for (const Vector2 p : shape.boundary) add(p);
  std::vector<int> indices;
  for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  SDL_RenderGeometry(renderer_, sprite.texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void UiRenderer::DrawText(const UiDrawItem& item, const Letterbox& box) {
  // Pixels per local unit: the window's scale times the item's own (a card shown at half size has half-size
  // letters, rendered at that size rather than shrunk).
  const float det = std::fabs(item.toCanvas.a * item.toCanvas.d - item.toCanvas.b * item.toCanvas.c);
  const float k = box.scale * std::sqrt(det);
  if (k <= 1e-4f) return;
  const int baseFace = fonts_->BaseFace(item.font);
  for (const PlacedTextLine& placed : item.lines) {
    const TextLine& line = placed.line;
    float largest = 0.0f;
    for (const TextRun& run : line.runs) largest = std::max(largest, run.size);
    if (largest <= 0.0f) continue;
    const int largestPx = FontSet::PixelSize(largest * k);
    const float lineSkip = static_cast<float>(fonts_->LineSkip(largestPx));
    const float baseline = line.height * k * static_cast<float>(fonts_->Ascent(0, largestPx)) / std::max(1.0f, lineSkip);
    float cursor = placed.topLeft.x;
    for (const TextRun& run : line.runs) {
      const int px = FontSet::PixelSize(run.size * k);
      for (const FontSet::Segment& seg : fonts_->Split(run.text, baseFace)) {
        const TextTextureCache::Entry& e = texts_->Get(seg.face, px, seg.text);
        if (e.texture == nullptr) continue;
        const float w = static_cast<float>(e.width) / k, h = static_cast<float>(e.height) / k;
        const float top = placed.topLeft.y - (baseline - static_cast<float>(fonts_->Ascent(seg.face, px))) / k;
        const PixelQuad quad{ToPixel(item, box, {cursor, top - h}), ToPixel(item, box, {cursor, top}),
                             ToPixel(item, box, {cursor + w, top}), ToPixel(item, box, {cursor + w, top - h})};
        DrawTexturedQuad(renderer_, e.texture, quad, {0, 0}, {1, 1}, run.color);
        cursor += w;
      }
    }
  }
}

}  // namespace engine::sdl
