#pragma once

#include <cstdint>

#include "engine/ui/UiDrawList.h"

namespace engine::sdl {

struct WorldQuad;

// A digest of everything a drawn thing's pixels depend on: equal digests draw the same pixels in the same
// place. What a frame has not changed keeps its pixels from the frame before.
class DrawSignature {
 public:
  [[nodiscard]] static uint64_t Of(const UiDrawItem& item);
  [[nodiscard]] static uint64_t Of(const WorldQuad& quad);
};

}  // namespace engine::sdl
