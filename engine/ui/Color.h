#pragma once

#include <optional>
#include <string_view>

namespace engine {

// An RGBA colour with channels in 0..1, as the UI model and the tweens use it.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  bool operator==(const Color&) const = default;

  [[nodiscard]] Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  [[nodiscard]] static Color Lerp(const Color& from, const Color& to, float t);

  // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "white", ...), as rich text writes them.
  [[nodiscard]] static std::optional<Color> Parse(std::string_view text);
};

}  // namespace engine
