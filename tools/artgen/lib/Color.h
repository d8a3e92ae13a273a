#pragma once

#include <cstdint>

namespace artgen {

// Straight-alpha colour, every channel in 0..1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;
};

Color Hex(uint32_t rgb, float alpha = 1.0f);
// Hue in turns (0..1, wraps), saturation and value in 0..1.
Color Hsv(float hue, float saturation, float value, float alpha = 1.0f);
Color Mix(const Color& a, const Color& b, float t);
// Scales the colour channels (lighter above 1, darker below), keeps alpha.
Color Shade(const Color& c, float factor);
Color WithAlpha(const Color& c, float alpha);
float Clamp01(float v);

}  // namespace artgen
