#include "engine/sdl/Occlusion.h"

#include <algorithm>
#include <array>

#include "engine/sdl/UiRenderer.h"

namespace engine::sdl {

namespace {

// `box` less `core` (which lies inside it): the bands above and below, then the pieces left and right.
Occlusion::Cut Outside(const PixelRect& box, const PixelRect& core) {
  Occlusion::Cut cut;
  cut.core = core;
  for (const PixelRect& part : {PixelRect{box.x0, box.y0, box.x1, core.y0}, PixelRect{box.x0, core.y1, box.x1, box.y1},
                                PixelRect{box.x0, core.y0, core.x0, core.y1}, PixelRect{core.x1, core.y0, box.x1, core.y1}}) {
    if (!part.empty()) cut.parts[cut.count++] = part;
  }
  return cut;
}

}  // namespace

void Occlusion::Mark(UiRenderer& ui, const std::vector<UiDrawItem>& items, int outputWidth, int outputHeight,
                     std::vector<bool>& hidden, std::vector<Cut>* cuts) {
  hidden.assign(items.size(), false);
  if (cuts != nullptr) cuts->assign(items.size(), Cut{});
  // Only pixels of the output can show: a page slid off the window shows nothing, and a full-window layer,
  // whose box is rounded a pixel past the edges, still counts as covered by a full-window picture.
  const PixelRect output{0, 0, outputWidth, outputHeight};
  // The opaque cores of the pictures drawn after the current item: two bands each, the corners left out, and
  // the box less how far its see-through pixels reach in.
  std::vector<PixelRect> cores;
  // The core hiding most of `r`, as its part inside `r`.
  const auto mostHiding = [&cores](const PixelRect& r) {
    PixelRect best;
    for (const PixelRect& core : cores) {
      const PixelRect under = core.Intersected(r);
      if (under.area() > best.area()) best = under;
    }
    return best;
  };
  for (size_t i = items.size(); i-- > 0;) {
    const UiDrawItem& item = items[i];
    // Off the output, or wholly inside a later opaque core: nothing of it shows.
    PixelRect box = UiRenderer::Footprint(item, outputWidth, outputHeight).Intersected(output);
    if (item.kind == UiDrawItem::Kind::Image) {
      const PixelRect under = box.empty() ? PixelRect{} : mostHiding(box);
      hidden[i] = box.empty() || under == box;
      // Mostly hidden: drawn only around the core. Whatever it would paint inside is painted over by the opaque
      // picture, at full alpha, before anything else lands there.
      if (!hidden[i] && cuts != nullptr &&
          static_cast<double>(box.area() - under.area()) <= kMaxShownShare * static_cast<double>(box.area()))
        (*cuts)[i] = Outside(box, under);
    } else if (!item.worldSpace && (box.empty() || std::any_of(cores.begin(), cores.end(), [&box](const PixelRect& core) {
                                      return !core.Intersected(box).empty();
                                    }))) {
      // Letters may reach past their rectangle: where they land decides.
      box = ui.TextBounds(item, outputWidth, outputHeight).Intersected(output);
      hidden[i] = box.empty() || std::any_of(cores.begin(), cores.end(), [&box](const PixelRect& core) { return core.Contains(box); });
    }
    if (hidden[i]) continue;
    const std::optional<UiRenderer::Cover> cover = ui.OpaqueCover(item, outputWidth, outputHeight);
    if (!cover) continue;
    const PixelRect& b = cover->box;
    const int c = cover->cornerSide, d = cover->inset;
    const std::array<PixelRect, 3> bands{PixelRect{b.x0, b.y0 + c, b.x1, b.y1 - c}, PixelRect{b.x0 + c, b.y0, b.x1 - c, b.y1},
                                         PixelRect{b.x0 + d, b.y0 + d, b.x1 - d, b.y1 - d}};
    // Opaque all through: the box is its one core. A rounded picture's see-through pixels reach in less far than
    // its corner squares: the inset box holds what lies just inside its edges (a sheen inset in the card).
    const size_t count = c == 0 ? 1 : d < c ? 3 : 2;
    for (size_t k = 0; k < count; ++k) {
      const PixelRect band = cover->mask ? bands[k].Intersected(*cover->mask) : bands[k];
      if (!band.empty()) cores.push_back(band);
    }
    if (cores.size() > kMaxCovers) {
      std::sort(cores.begin(), cores.end(), [](const PixelRect& l, const PixelRect& r) { return l.area() > r.area(); });
      cores.resize(kMaxCovers);
    }
  }
}

}  // namespace engine::sdl
