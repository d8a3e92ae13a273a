#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/sdl/DrawnBounds.h"
#include "engine/sdl/EdgeDepths.h"
#include "engine/sdl/FaceCache.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/Occlusion.h"
#include "engine/sdl/PixelRect.h"
#include "engine/sdl/TurnedCopies.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiDrawList.h"

struct SDL_Renderer;

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace engine::sdl {

struct FillShape;
class SpriteCache;
class TextTextureCache;
class FontSet;

// Draws the UI model's draw list: images as textured quads through their rect transforms (turned, scaled,
// filled in part), texts as rendered runs placed where the model laid them out, each clipped to its masks.
class UiRenderer {
 public:
  // Letters smaller than this are seen, not read: small print is drawn at least this many pixels high where its
  // rectangle has the room (a card shown as a thumbnail still says what it is).
  static constexpr int kMinLegiblePixels = 10;

  UiRenderer(SDL_Renderer* renderer, SpriteCache& sprites, TextTextureCache& texts, const FontSet& fonts,
             bool software = false)
      : renderer_(renderer), sprites_(&sprites), texts_(&texts), fonts_(&fonts), software_(software),
        turned_(software ? std::make_unique<TurnedCopies>(renderer, sprites) : nullptr) {}

  [[nodiscard]] size_t turnedCopies() const { return turned_ ? turned_->size() : 0; }

  // With `drawn`, where each item's drawing landed (one entry per item, before clipping); with `only`, just
  // the items it marks (one entry per item); with `faces`, the runs it holds finished are copied from it; with
  // `cuts` (one entry per item), a picture mostly under a later opaque one is drawn only where it shows.
  void Draw(const std::vector<UiDrawItem>& items, int outputWidth, int outputHeight,
            std::vector<DrawnBounds>* drawn = nullptr, const std::vector<bool>* only = nullptr,
            const FaceCache* faces = nullptr, const std::vector<Occlusion::Cut>* cuts = nullptr);
  // Items drawn only in part since the count was last taken.
  size_t TakeDrawnInPart() { return std::exchange(drawnInPart_, 0); }
  // Where an image paints every pixel opaque but for its corners: the whole-pixel copy the software renderer
  // makes of such a sprite, and the masks' area it shows through. None for anything else.
  struct Cover {
    PixelRect box;
    std::optional<PixelRect> mask;
    int cornerSide = 0;  // see-through corner squares of this side, drawn layer by layer
    int inset = 0;       // the box shrunk by this much is opaque all through (at most cornerSide)
  };
  [[nodiscard]] std::optional<Cover> OpaqueCover(const UiDrawItem& item, int outputWidth, int outputHeight);
  // Where a screen text's letters land (its masks applied), without drawing them; empty for anything else.
  [[nodiscard]] PixelRect TextBounds(const UiDrawItem& item, int outputWidth, int outputHeight);
  // The box of output pixels an item's rectangle covers (its pictures; texts may reach beyond).
  [[nodiscard]] static PixelRect Footprint(const UiDrawItem& item, int outputWidth, int outputHeight);
  // Everything drawn from now on stays inside `clip` as well as its own masks; none: the whole output.
  void SetFrameClip(const std::optional<PixelRect>& clip);

 private:
  // Canvas space to output pixels: letterboxed for a screen canvas; through the canvas' transform and the main
  // camera for a world-space one.
  struct Projection {
    Letterbox box;
    const Transform* worldCanvas = nullptr;
    const Camera* camera = nullptr;
    [[nodiscard]] Vector2 operator()(Vector2 canvasPoint) const;
  };

  void DrawImage(const UiDrawItem& item, const Projection& to);
  // A horizontal or vertical fill of an upright picture, on the software renderer: the picture's copy at its
  // drawn size under a narrower clip, the very pixels of the whole picture where SDL's triangles would sample
  // it afresh (several milliseconds for the pack's two halves at 1080). False leaves it to the triangles.
  bool DrawStraightFill(const UiDrawItem& item, const Projection& to, const Rect& r, const FillShape& shape);
  void CopyFace(const FaceCache::Face& face, const std::vector<UiDrawItem>& items, const Projection& to);
  void DrawItem(const UiDrawItem& item, const Projection& to);
  void DrawText(const UiDrawItem& item, const Projection& to);
  // How much larger than its layout a text is drawn so that its smallest letters reach kMinLegiblePixels, as
  // far as its rectangle's width allows; 1 when it is legible already.
  [[nodiscard]] float LegibleBoost(const UiDrawItem& item, int baseFace, float pixelsPerUnit) const;
  [[nodiscard]] float LinePixelWidth(const TextLine& line, int baseFace, float pixelsPerUnit) const;
  // The canvas' box in output pixels: nothing of the UI is drawn outside it.
  [[nodiscard]] static PixelRect CanvasArea(const Projection& to);
  bool SetClip(const std::optional<Rect>& clip, const Projection& to);
  [[nodiscard]] static PixelRect MaskPixels(const Rect& clip, const Projection& to);

  SDL_Renderer* renderer_;
  SpriteCache* sprites_;
  TextTextureCache* texts_;
  const FontSet* fonts_;
  bool software_;
  bool measuring_ = false;  // texts note where they would land and draw nothing
  EdgeDepths depths_;
  std::unique_ptr<TurnedCopies> turned_;  // software renderer only
  std::optional<PixelRect> frameClip_;
  std::optional<PixelRect> maskArea_;  // the current item's masks in pixels
  PixelRect clipArea_;                 // where the current item may draw: its masks, the canvas and the frame clip
  size_t drawnInPart_ = 0;
};

}  // namespace engine::sdl
