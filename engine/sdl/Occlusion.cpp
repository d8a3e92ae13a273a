#include "engine/sdl/Occlusion.h"

#include <algorithm>

#include "engine/sdl/UiRenderer.h"

namespace engine::sdl {

void Occlusion::Mark(UiRenderer& ui, const std::vector<UiDrawItem>& items, int outputWidth, int outputHeight,
                     std::vector<bool>& hidden) {
  hidden.assign(items.size(), false);
  // Only pixels of the output can show: a page slid off the window shows nothing, and a full-window layer,
  // whose box is rounded a pixel past the edges, still counts as covered by a full-window picture.
  const PixelRect output{0, 0, outputWidth, outputHeight};
  // The opaque cores of the pictures drawn after the current item: two bands each, the corners left out.
  std::vector<PixelRect> cores;
  for (size_t i = items.size(); i-- > 0;) {
    const UiDrawItem& item = items[i];
    // Off the output, or wholly inside a later opaque core: nothing of it shows.
    PixelRect box = UiRenderer::Footprint(item, outputWidth, outputHeight).Intersected(output);
    const auto within = [&cores](const PixelRect& r) {
      return std::any_of(cores.begin(), cores.end(), [&r](const PixelRect& core) { return core.Contains(r); });
    };
    if (item.kind == UiDrawItem::Kind::Image) {
      hidden[i] = box.empty() || within(box);
    } else if (!item.worldSpace && (box.empty() || std::any_of(cores.begin(), cores.end(), [&box](const PixelRect& core) {
                                      return !core.Intersected(box).empty();
                                    }))) {
      // Letters may reach past their rectangle: where they land decides.
      box = ui.TextBounds(item, outputWidth, outputHeight).Intersected(output);
      hidden[i] = box.empty() || within(box);
    }
    if (hidden[i]) continue;
    const std::optional<UiRenderer::Cover> cover = ui.OpaqueCover(item, outputWidth, outputHeight);
    if (!cover) continue;
    const PixelRect& b = cover->box;
    const int c = cover->cornerSide;
    for (PixelRect band : {PixelRect{b.x0, b.y0 + c, b.x1, b.y1 - c}, PixelRect{b.x0 + c, b.y0, b.x1 - c, b.y1}}) {
      if (cover->mask) band = band.Intersected(*cover->mask);
      if (!band.empty()) cores.push_back(band);
      if (c == 0) break;  // both bands are the whole box
    }
    if (cores.size() > kMaxCovers) {
      std::sort(cores.begin(), cores.end(), [](const PixelRect& l, const PixelRect& r) { return l.area() > r.area(); });
      cores.resize(kMaxCovers);
    }
  }
}

}  // namespace engine::sdl
