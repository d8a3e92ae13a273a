#pragma once

#include <vector>

#include "engine/sdl/PixelRect.h"
#include "engine/ui/UiDrawList.h"

namespace engine::sdl {

class UiRenderer;

// What a later opaque picture hides whole (software renderer): a card's front under its back, a screen
// under a full panel. A hidden item is not drawn, and its changes repaint nothing, since no pixel of it shows.
class Occlusion {
 public:
  // `hidden` gets one entry per item: true when the item lands wholly outside the output or inside the opaque
  // part of an item drawn after it.
  static void Mark(UiRenderer& ui, const std::vector<UiDrawItem>& items, int outputWidth, int outputHeight,
                   std::vector<bool>& hidden);

  // Fewer opaque pictures than this ahead of an item are all compared with it; past it, the largest are kept.
  static constexpr size_t kMaxCovers = 64;
};

}  // namespace engine::sdl
