#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/sdl/PixelRect.h"
#include "engine/ui/UiDrawList.h"

namespace engine::sdl {

class UiRenderer;

// What a later opaque picture hides (software renderer): a card's front under its back, a screen under a full
// panel, a glow under the card it surrounds. A hidden item is not drawn, and its changes repaint nothing, since
// no pixel of it shows; a picture mostly under one is drawn only where it can show.
class Occlusion {
 public:
  // Where a picture mostly under a later opaque core can show: its footprint less that core, in up to four
  // rectangles. None: drawn whole.
  struct Cut {
    std::array<PixelRect, 4> parts{};
    uint8_t count = 0;
    PixelRect core;  // the core left out: what the item shows depends on it
  };

  // `hidden` gets one entry per item: true when the item lands wholly outside the output or inside the opaque
  // part of an item drawn after it. With `cuts`, one entry per item too: where a picture not hidden whole is
  // drawn when that saves most of its pixels.
  static void Mark(UiRenderer& ui, const std::vector<UiDrawItem>& items, int outputWidth, int outputHeight,
                   std::vector<bool>& hidden, std::vector<Cut>* cuts = nullptr);

  // Fewer opaque pictures than this ahead of an item are all compared with it; past it, the largest are kept.
  static constexpr size_t kMaxCovers = 64;
  // A picture is cut when no more than this share of its footprint can show: each part is a draw call of its own.
  static constexpr double kMaxShownShare = 0.5;
};

}  // namespace engine::sdl
