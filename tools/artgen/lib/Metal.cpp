/*
 * Builds two paints as functions from a point to a colour, with their parameters captured by
 * value.
 */
#include "tools/artgen/lib/Metal.h"

#include <cmath>

namespace artgen {

Paint MetalPaint(Color dark, Color light, float bands, float angle) {
  return [=](float x, float y) {
    float t = (x * angle + y) / 716.0f;
    float wave = 0.5f + 0.5f * std::sin(t * 6.2831853f * bands);
    // Adding 10 keeps fmod positive for points slightly before the origin. The streak peaks at 0.3
    // of a band, just past the wave's crest at 0.25.
    float streak = std::exp(-std::pow((std::fmod(t * bands + 10.0f, 1.0f) - 0.3f) * 9.0f, 2.0f));
    return Mix(Mix(dark, light, wave * wave), Color{1, 1, 1, 1}, 0.55f * streak);
  };
}

Paint PrismPaint(float saturation, float value, float period) {
  return [=](float x, float y) { return Hsv((x + y * 0.8f) / period, saturation, value); };
}

}  // namespace artgen
