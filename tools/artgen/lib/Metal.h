#pragma once

#include "tools/artgen/lib/Canvas.h"

namespace artgen {

// A polished-metal paint: diagonal bands between dark and light, with a bright streak.
Paint MetalPaint(Color dark, Color light, float bands, float angle = 0.6f);
// A rainbow-foil paint: hue runs along the diagonal, as on a holographic foil.
Paint PrismPaint(float saturation, float value, float period);

}  // namespace artgen
