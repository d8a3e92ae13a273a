#include "engine/sdl/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/sdl/FillShape.h"
#include "engine/sdl/DrawnBounds.h"
#include "engine/sdl/FaceCache.h"
#include "engine/sdl/FontSet.h"
#include "engine/sdl/QuadDrawing.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/sdl/TextTextureCache.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Transform.h"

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

Vector2 ToPixel(const UiDrawItem& item, const auto& to, Vector2 local) { return to(item.toCanvas.Apply(local)); }

// The corners of the picture's rectangle `r` on the window: bottom-left, top-left, top-right, bottom-right.
PixelQuad PixelCorners(const UiDrawItem& item, const auto& to, const Rect& r) {
  const auto local = [&r](Vector2 unit) { return Vector2{r.x + unit.x * r.width, r.y + unit.y * r.height}; };
  return {ToPixel(item, to, local({0, 0})), ToPixel(item, to, local({0, 1})), ToPixel(item, to, local({1, 1})),
          ToPixel(item, to, local({1, 0}))};
}

// An upright picture at whole pixels, as the software renderer copies it at its own size.
struct WholePixels {
  float x, y;
  int w, h;
};
WholePixels Snap(float x, float y, float w, float h) {
  const float x0 = std::round(x), y0 = std::round(y);
  return {x0, y0, static_cast<int>(std::round(x + w) - x0), static_cast<int>(std::round(y + h) - y0)};
}

}  // namespace

Vector2 UiRenderer::Projection::operator()(Vector2 p) const {
  if (worldCanvas == nullptr || camera == nullptr) return box.CanvasToPixel(p);
  const Vector3 v = camera->WorldToViewportPoint(worldCanvas->TransformPoint({p.x, p.y, 0.0f}));
  return {box.x + v.x * box.width, box.y + (1.0f - v.y) * box.height};
}

void UiRenderer::Draw(const std::vector<UiDrawItem>& items, int outputWidth, int outputHeight,
                      std::vector<DrawnBounds>* drawn, const std::vector<bool>* only, const FaceCache* faces,
                      const std::vector<Occlusion::Cut>* cuts) {
  if (drawn != nullptr) drawn->resize(items.size());
  const Canvas* lastCanvas = nullptr;
  const Letterbox screen = Letterbox::Fit(Canvas::kDefaultReferenceSize, outputWidth, outputHeight);
  Projection to{screen};
  for (size_t index = 0; index < items.size(); ++index) {
    const UiDrawItem& item = items[index];
    if (drawn != nullptr) DrawnBounds::Record(&(*drawn)[index]);
    if (item.canvas != nullptr && item.canvas != lastCanvas) {
      lastCanvas = item.canvas;
      to = Projection{Letterbox::Fit(item.canvas->referenceSize(), outputWidth, outputHeight)};
      if (item.worldSpace) {
        // The camera's view fills the portrait canvas area, as the world layer does.
        to.box = screen;
        to.worldCanvas = item.canvas->gameObject().GetComponent<Transform>();
        to.camera = item.camera;
        if (to.worldCanvas == nullptr || to.camera == nullptr) continue;
      }
    }
    if (item.worldSpace && (to.worldCanvas == nullptr || to.camera == nullptr)) continue;
    if (const FaceCache::Face* face = faces != nullptr ? faces->StartingAt(index) : nullptr) {
      DrawnBounds::Record(nullptr);
      bool wanted = only == nullptr;
      for (size_t k = face->first; k <= face->last && !wanted; ++k) wanted = (*only)[k];
      if (wanted) CopyFace(*face, items, to);
      if (drawn != nullptr) {
        for (size_t k = face->first; k <= face->last; ++k) {
          if (wanted) {
            (*drawn)[k].Set(face->drawn[k - face->first]);
          } else {
            (*drawn)[k].Reset();
          }
        }
      }
      index = face->last;
      continue;
    }
    if (only != nullptr && !(*only)[index]) continue;
    if (!SetClip(item.clip, to)) continue;
    if (cuts != nullptr && (*cuts)[index].count > 0) {
      // Each part drawn in full: where it lands is noted as if it were drawn whole.
      const Occlusion::Cut& cut = (*cuts)[index];
      const PixelRect area = clipArea_;
      for (uint8_t k = 0; k < cut.count; ++k) {
        const PixelRect part = cut.parts[k].Intersected(area);
        if (part.empty()) continue;
        const SDL_Rect r{part.x0, part.y0, part.x1 - part.x0, part.y1 - part.y0};
        SDL_RenderSetClipRect(renderer_, &r);
        DrawItem(item, to);
      }
      ++drawnInPart_;
    } else {
      DrawItem(item, to);
    }
    if (drawn != nullptr && maskArea_) (*drawn)[index].Clip(*maskArea_);
  }
  DrawnBounds::Record(nullptr);
  SetFrameClip(frameClip_);
}

void UiRenderer::DrawItem(const UiDrawItem& item, const Projection& to) {
  if (item.kind == UiDrawItem::Kind::Image) {
    DrawImage(item, to);
  } else {
    DrawText(item, to);
  }
}

void UiRenderer::CopyFace(const FaceCache::Face& face, const std::vector<UiDrawItem>& items, const Projection& to) {
  PixelRect area = face.shown;
  if (frameClip_) area = area.Intersected(*frameClip_);
  if (area.empty()) return;
  const PixelRect& b = face.box;
  const int c = face.cornerSide;
  const SDL_Rect place{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
  // Where the picture under it all is opaque the texture holds exactly what the layers paint: copied.
  for (const PixelRect& band : {PixelRect{b.x0, b.y0 + c, b.x1, b.y1 - c}, PixelRect{b.x0 + c, b.y0, b.x1 - c, b.y1}}) {
    const PixelRect part = band.Intersected(area);
    if (part.empty()) continue;
    const SDL_Rect clip{part.x0, part.y0, part.x1 - part.x0, part.y1 - part.y0};
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_RenderCopy(renderer_, face.texture, nullptr, &place);
  }
  if (c <= 0) return;
  // The see-through corners show what lies under the face: there the layers are drawn themselves.
  const std::optional<PixelRect> frame = frameClip_;
  for (const PixelRect& corner : {PixelRect{b.x0, b.y0, b.x0 + c, b.y0 + c}, PixelRect{b.x1 - c, b.y0, b.x1, b.y0 + c},
                                  PixelRect{b.x0, b.y1 - c, b.x0 + c, b.y1}, PixelRect{b.x1 - c, b.y1 - c, b.x1, b.y1}}) {
    const PixelRect part = corner.Intersected(area);
    if (part.empty()) continue;
    frameClip_ = part;
    for (size_t k = face.first; k <= face.last; ++k) {
      if (face.drawn[k - face.first].Intersected(part).empty()) continue;
      if (SetClip(items[k].clip, to)) DrawItem(items[k], to);
    }
  }
  frameClip_ = frame;
}

PixelRect UiRenderer::TextBounds(const UiDrawItem& item, int outputWidth, int outputHeight) {
  if (item.kind != UiDrawItem::Kind::Text || item.worldSpace) return {};
  const Projection to{Letterbox::Fit(item.canvas != nullptr ? item.canvas->referenceSize() : Canvas::kDefaultReferenceSize,
                                     outputWidth, outputHeight)};
  DrawnBounds bounds;
  DrawnBounds::Record(&bounds);
  measuring_ = true;
  DrawText(item, to);
  measuring_ = false;
  DrawnBounds::Record(nullptr);
  bounds.Clip(CanvasArea(to));
  if (item.clip) bounds.Clip(MaskPixels(*item.clip, to));
  return bounds.box();
}

std::optional<UiRenderer::Cover> UiRenderer::OpaqueCover(const UiDrawItem& item, int outputWidth, int outputHeight) {
  if (!software_ || item.kind != UiDrawItem::Kind::Image || item.worldSpace || item.sprite.empty()) return std::nullopt;
  if (item.color.a < 1.0f || item.imageType == ImageType::Tiled) return std::nullopt;
  if (item.imageType == ImageType::Filled && item.fillAmount < 1.0f) return std::nullopt;
  const SpriteCache::Sprite& sprite = sprites_->Get(item.sprite);
  if (sprite.texture == nullptr || sprite.cornerSide < 0) return std::nullopt;
  const Projection to{Letterbox::Fit(item.canvas != nullptr ? item.canvas->referenceSize() : Canvas::kDefaultReferenceSize,
                                     outputWidth, outputHeight)};
  const Rect r = PictureRect(item.localRect, sprite, item.preserveAspect);
  float x = 0, y = 0, w = 0, h = 0;
  if (!UprightRect(PixelCorners(item, to, r), x, y, w, h)) return std::nullopt;
  // As DrawImage places it: whole pixels at the picture's own size.
  const auto [x0, y0, pw, ph] = Snap(x, y, w, h);
  if (pw <= 0 || ph <= 0) return std::nullopt;
  // The copy drawn is the one at this size: its own corners count.
  const SpriteCache::Sprite& sized = sprites_->Sized(item.sprite, pw, ph);
  const int cornerSide = sized.cornerSide;
  // Drawn scaled (its size is changing), its corners are not known at this size.
  if (cornerSide < 0 || sized.width != pw || sized.height != ph) return std::nullopt;
  Cover cover{{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x0) + pw, static_cast<int>(y0) + ph}, std::nullopt,
              cornerSide, 0};
  if (cornerSide > 0)
    cover.inset = depths_.Of(item.sprite + '@' + std::to_string(pw) + 'x' + std::to_string(ph), sized.texture, cornerSide);
  // Nothing shows beyond the canvas' box, nor beyond the masks.
  cover.mask = CanvasArea(to);
  if (item.clip) cover.mask = cover.mask->Intersected(MaskPixels(*item.clip, to));
  return cover;
}

PixelRect UiRenderer::Footprint(const UiDrawItem& item, int outputWidth, int outputHeight) {
  Projection to{Letterbox::Fit(item.canvas != nullptr ? item.canvas->referenceSize() : Canvas::kDefaultReferenceSize,
                               outputWidth, outputHeight)};
  if (item.worldSpace && item.canvas != nullptr) {
    to.box = Letterbox::Fit(Canvas::kDefaultReferenceSize, outputWidth, outputHeight);
    to.worldCanvas = item.canvas->gameObject().GetComponent<Transform>();
    to.camera = item.camera;
    if (to.worldCanvas == nullptr || to.camera == nullptr) return {};
  }
  const auto box = [&to](const std::array<Vector2, 4>& corners) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Vector2 c : corners) {
      const Vector2 p = to(c);
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return DrawnBounds::PixelsOf(x0, y0, x1, y1);
  };
  PixelRect footprint = box(item.corners).Intersected(CanvasArea(to));
  if (item.clip) {
    const Rect& c = *item.clip;
    footprint = footprint.Intersected(box({c.min(), Vector2{c.x, c.yMax()}, c.max(), Vector2{c.xMax(), c.y}}));
  }
  return footprint;
}

void UiRenderer::SetFrameClip(const std::optional<PixelRect>& clip) {
  frameClip_ = clip;
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_Rect r{clip->x0, clip->y0, clip->x1 - clip->x0, clip->y1 - clip->y0};
  SDL_RenderSetClipRect(renderer_, &r);
}

PixelRect UiRenderer::CanvasArea(const Projection& to) {
  return DrawnBounds::PixelsOf(to.box.x, to.box.y, to.box.x + to.box.width, to.box.y + to.box.height);
}

PixelRect UiRenderer::MaskPixels(const Rect& clip, const Projection& to) {
  // The box around the projected mask (exact for a screen canvas, whose masks are upright).
  float x0f = 1e9f, y0f = 1e9f, x1f = -1e9f, y1f = -1e9f;
  for (const Vector2 c : {clip.min(), clip.max(), Vector2{clip.x, clip.yMax()}, Vector2{clip.xMax(), clip.y}}) {
    const Vector2 p = to(c);
    x0f = std::min(x0f, p.x), y0f = std::min(y0f, p.y), x1f = std::max(x1f, p.x), y1f = std::max(y1f, p.y);
  }
  const int x0 = static_cast<int>(std::lround(x0f)), x1 = static_cast<int>(std::lround(x1f));
  const int y0 = static_cast<int>(std::lround(y0f)), y1 = static_cast<int>(std::lround(y1f));
  return {x0, y0, x1, y1};
}

bool UiRenderer::SetClip(const std::optional<Rect>& clip, const Projection& to) {
  // Nothing is drawn beyond the canvas' box: a slide-in screen waiting beside the canvas must not show in the
  // bars of a landscape window, which show the backdrop.
  PixelRect area = CanvasArea(to);
  maskArea_ = area;
  if (!clip) {
    if (frameClip_) area = area.Intersected(*frameClip_);
    if (area.empty()) return false;
    clipArea_ = area;
    const SDL_Rect r{area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0};
    SDL_RenderSetClipRect(renderer_, &r);
    return true;
  }
  area = area.Intersected(MaskPixels(*clip, to));
  maskArea_ = area;
  if (frameClip_) area = area.Intersected(*frameClip_);
  if (area.empty()) return false;  // clipped away entirely
  clipArea_ = area;
  const SDL_Rect r{area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0};
  SDL_RenderSetClipRect(renderer_, &r);
  return true;
}

void UiRenderer::DrawImage(const UiDrawItem& item, const Projection& to) {
  const SpriteCache::Sprite& sprite = item.sprite.empty() ? sprites_->White() : sprites_->Get(item.sprite);
  if (sprite.texture == nullptr) return;
  const Rect r = PictureRect(item.localRect, sprite, item.preserveAspect);

  if (item.imageType != ImageType::Filled || item.fillAmount >= 1.0f) {
    const PixelQuad quad = PixelCorners(item, to, r);
    float x = 0, y = 0, w = 0, h = 0;
    if (item.imageType == ImageType::Tiled && !item.sprite.empty() && sprite.width > 0 && sprite.height > 0) {
      // Repeated at its own size, one sprite pixel per canvas unit, from the top-left corner.
      DrawTexturedQuad(renderer_, sprite.texture, quad, {0, 0},
                       {r.width / static_cast<float>(sprite.width), r.height / static_cast<float>(sprite.height)},
                       item.color);
    } else if (!UprightRect(quad, x, y, w, h)) {
      if (turned_ && !item.sprite.empty()) {
        if (const auto copy = turned_->Get(item.sprite, sprite.texture, quad)) {
          DrawTextureRect(renderer_, copy->texture, static_cast<float>(copy->x), static_cast<float>(copy->y),
                          static_cast<float>(copy->width), static_cast<float>(copy->height), item.color);
          return;
        }
      }
      DrawTexturedQuad(renderer_, sprite.texture, quad, {0, 0}, {1, 1}, item.color);
    } else if (item.sprite.empty()) {
      FillRect(renderer_, x, y, w, h, item.color);
    } else if (software_) {
      // Whole pixels at the picture's own size: a plain copy, no scaling every frame.
      const auto [x0, y0, pw, ph] = Snap(x, y, w, h);
      const SpriteCache::Sprite& sized = sprites_->Sized(item.sprite, pw, ph);
      DrawTextureRect(renderer_, sized.texture, x0, y0, static_cast<float>(pw), static_cast<float>(ph), item.color);
    } else {
      DrawTextureRect(renderer_, sprite.texture, x, y, w, h, item.color);
    }
    return;
  }
  const FillShape shape = FillShape::Of(item.fillMethod, item.fillAmount, item.fillOrigin, item.fillClockwise);
  if (shape.empty()) return;
  if (software_ && !item.sprite.empty() && DrawStraightFill(item, to, r, shape)) return;
  const SDL_Color c{Channel(item.color.r), Channel(item.color.g), Channel(item.color.b), Channel(item.color.a)};
  std::vector<SDL_Vertex> vertices;
  const auto add = [&](Vector2 unit) {
    const Vector2 p = ToPixel(item, to, Vector2{r.x + unit.x * r.width, r.y + unit.y * r.height});
    vertices.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, c, SDL_FPoint{unit.x, 1.0f - unit.y}});
  };
  add(shape.pivot);
  for (const Vector2 p : shape.boundary) add(p);
  std::vector<int> indices;
  for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  DrawGeometry(renderer_, sprite.texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
               static_cast<int>(indices.size()));
}

bool UiRenderer::DrawStraightFill(const UiDrawItem& item, const Projection& to, const Rect& r, const FillShape& shape) {
  if (item.fillMethod != FillMethod::Horizontal && item.fillMethod != FillMethod::Vertical) return false;
  float x = 0, y = 0, w = 0, h = 0;
  if (!UprightRect(PixelCorners(item, to, r), x, y, w, h)) return false;
  // Placed as the whole picture is, so the part shown is pixel for pixel the whole one's.
  const auto [x0, y0, pw, ph] = Snap(x, y, w, h);
  if (pw <= 0 || ph <= 0) return false;
  const SpriteCache::Sprite& sized = sprites_->Sized(item.sprite, pw, ph);
  if (sized.width != pw || sized.height != ph) return false;  // its size is changing: SDL scales it
  // The rectangle shown, in the unit square with y up, as rows and columns of the picture's pixels.
  const Vector2 lo = shape.pivot, hi = shape.boundary[1];
  const auto at = [](float from, int side, float f) { return static_cast<int>(from) + static_cast<int>(std::lround(side * f)); };
  PixelRect cut{at(x0, pw, lo.x), at(y0, ph, 1.0f - hi.y), at(x0, pw, hi.x), at(y0, ph, 1.0f - lo.y)};
  SDL_Rect saved{};
  const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  SDL_RenderGetClipRect(renderer_, &saved);
  if (clipped) cut = cut.Intersected({saved.x, saved.y, saved.x + saved.w, saved.y + saved.h});
  if (cut.empty()) return true;
  const SDL_Rect inside{cut.x0, cut.y0, cut.x1 - cut.x0, cut.y1 - cut.y0};
  SDL_RenderSetClipRect(renderer_, &inside);
  DrawTextureRect(renderer_, sized.texture, x0, y0, static_cast<float>(pw), static_cast<float>(ph), item.color);
  SDL_RenderSetClipRect(renderer_, clipped ? &saved : nullptr);
  return true;
}

float UiRenderer::LinePixelWidth(const TextLine& line, int baseFace, float pixelsPerUnit) const {
  int total = 0;
  for (const TextRun& run : line.runs) total += fonts_->PixelWidth(run.text, baseFace, FontSet::PixelSize(run.size * pixelsPerUnit));
  return static_cast<float>(total);
}

float UiRenderer::LegibleBoost(const UiDrawItem& item, int baseFace, float k) const {
  float smallest = 0.0f;
  for (const PlacedTextLine& placed : item.lines)
    for (const TextRun& run : placed.line.runs)
      if (run.size > 0.0f && !run.text.empty() && (smallest == 0.0f || run.size < smallest)) smallest = run.size;
  if (smallest <= 0.0f || smallest * k >= static_cast<float>(kMinLegiblePixels)) return 1.0f;
  // As large as legible, but no wider than the rectangle (a text that already overflowed stays as it is).
  float boost = static_cast<float>(kMinLegiblePixels) / (smallest * k);
  const float room = item.localRect.width * k;
  for (int attempt = 0; attempt < 4 && boost > 1.0f; ++attempt) {
    float widest = 0.0f;
    for (const PlacedTextLine& placed : item.lines) widest = std::max(widest, LinePixelWidth(placed.line, baseFace, k * boost));
    if (widest <= room + 0.5f) break;
    boost = std::max(1.0f, boost * room / widest * 0.98f);
  }
  return boost;
}

void UiRenderer::DrawText(const UiDrawItem& item, const Projection& to) {
  // Pixels per local unit: the window's scale times the item's own (a card shown at half size has half-size
  // letters, rendered at that size rather than shrunk).
  const Vector2 o = item.localRect.center();
  const Vector2 p0 = ToPixel(item, to, o);
  const Vector2 ex = ToPixel(item, to, o + Vector2{1, 0}) - p0, ey = ToPixel(item, to, o + Vector2{0, 1}) - p0;
  const float k = std::sqrt(std::fabs(ex.x * ey.y - ex.y * ey.x));
  if (k <= 1e-4f) return;
  const int baseFace = fonts_->BaseFace(item.font);
  const float boost = LegibleBoost(item, baseFace, k);
  const float px = k * boost;  // pixels per unit of font size
  // Lines are placed by their width as rendered, not as measured at the layout's size: hinting at a small
  // size changes widths, and a right-aligned or centred text must still end or centre where it should.
  const Rect& rect = item.localRect;
  float total = 0.0f;
  for (const PlacedTextLine& placed : item.lines) total += placed.line.height * boost;
  float lineTop = rect.yMax() - (rect.height - total) * VerticalFraction(item.alignment);
  for (const PlacedTextLine& placed : item.lines) {
    const TextLine& line = placed.line;
    const float lineHeight = line.height * boost;
    const float top = lineTop;
    lineTop -= lineHeight;
    float largest = 0.0f;
    for (const TextRun& run : line.runs) largest = std::max(largest, run.size);
    if (largest <= 0.0f) continue;
    const int largestPx = FontSet::PixelSize(largest * px);
    const float lineSkip = static_cast<float>(fonts_->LineSkip(largestPx));
    const float baseline = lineHeight * k * static_cast<float>(fonts_->Ascent(0, largestPx)) / std::max(1.0f, lineSkip);
    struct Piece {
      const TextTextureCache::Entry* texture;
      Color color;
      int ascent;
    };
    std::vector<Piece> pieces;
    std::string whole;
    int width = 0;
    for (const TextRun& run : line.runs) {
      const int runPx = FontSet::PixelSize(run.size * px);
      whole += run.text;
      for (const FontSet::Segment& seg : fonts_->Split(run.text, baseFace)) {
        const TextTextureCache::Entry& e = texts_->Get(seg.face, runPx, seg.text);
        if (e.texture == nullptr) continue;
        pieces.push_back({&e, run.color, fonts_->Ascent(seg.face, runPx)});
        width += e.width;
      }
    }
    // A right-aligned or centred line sits by its rendered width; a left-aligned one where the layout put it.
    const float hf = HorizontalFraction(item.alignment);
    float cursor = hf == 0.0f ? placed.topLeft.x : rect.x + (rect.width - static_cast<float>(width) / k) * hf;
    // A right-to-left line reads its pieces from the right; each piece was shaped in its own direction.
    if (FontSet::StartsRightToLeft(whole)) std::reverse(pieces.begin(), pieces.end());
    for (const Piece& piece : pieces) {
      const TextTextureCache::Entry& e = *piece.texture;
      const float w = static_cast<float>(e.width) / k, h = static_cast<float>(e.height) / k;
      const float pieceTop = top - (baseline - static_cast<float>(piece.ascent)) / k;
      const PixelQuad quad{ToPixel(item, to, {cursor, pieceTop - h}), ToPixel(item, to, {cursor, pieceTop}),
                           ToPixel(item, to, {cursor + w, pieceTop}), ToPixel(item, to, {cursor + w, pieceTop - h})};
      float qx = 0, qy = 0, qw = 0, qh = 0;
      if (measuring_) {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const Vector2 c : quad) x0 = std::min(x0, c.x), y0 = std::min(y0, c.y), x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
        if (UprightRect(quad, qx, qy, qw, qh)) {
          x0 = std::round(qx), y0 = std::round(qy), x1 = x0 + static_cast<float>(e.width), y1 = y0 + static_cast<float>(e.height);
        }
        DrawnBounds::Note(x0, y0, x1, y1);
      } else if (UprightRect(quad, qx, qy, qw, qh)) {
        // Rendered at the size it is shown: copied pixel for pixel, so the letters stay sharp.
        DrawTextureRect(renderer_, e.texture, std::round(qx), std::round(qy), static_cast<float>(e.width),
                        static_cast<float>(e.height), piece.color);
      } else {
        DrawTexturedQuad(renderer_, e.texture, quad, {0, 0}, {1, 1}, piece.color);
      }
      cursor += w;
    }
  }
}

}  // namespace engine::sdl
