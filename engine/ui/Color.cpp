/*
 * Turns rich-text colour strings into RGBA values and blends two colours channel by channel.
 * Parsing branches on the first character: without a leading '#' the text is looked up in a fixed
 * table of names, otherwise its digits are checked and then decoded according to their number.
 * Unrecognised text yields nullopt, which leaves the fallback to the caller.
 */
#include "engine/ui/Color.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {

namespace {

// Returns -1 for a non-hex character; Parse rejects on that before decoding, so its arithmetic
// never sees a negative digit.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The casts keep bytes above 127 from reaching std::tolower as negative values, which would be
// undefined behaviour.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The names rich text commonly uses.
constexpr std::array<std::pair<std::string_view, Color>, 16> kNamed{{
    {"black", {0, 0, 0, 1}},
    {"white", {1, 1, 1, 1}},
    {"red", {1, 0, 0, 1}},
    {"green", {0, 0.5f, 0, 1}},
    {"lime", {0, 1, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"aqua", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"orange", {1, 0.647f, 0, 1}},
    {"purple", {0.5f, 0, 0.5f, 1}},
    {"brown", {0.647f, 0.165f, 0.165f, 1}},
    {"clear", {0, 0, 0, 0}},
}};

}  // namespace

// t is not clamped: outside 0..1 it extrapolates and channels can leave their range.
Color Color::Lerp(const Color& from, const Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text[0] != '#') {
    for (const auto& [name, colour] : kNamed)
      if (EqualsNoCase(name, text)) return colour;
    return std::nullopt;
  }
  const std::string_view hex = text.substr(1);
  for (char c : hex)
    if (HexDigit(c) < 0) return std::nullopt;
  // Alpha starts at 1, so the forms without an alpha digit come out opaque.
  std::array<float, 4> channel{1, 1, 1, 1};
  if (hex.size() == 3 || hex.size() == 4) {
    // Multiplying by 17 doubles the digit: "8" becomes 136, the same as "88".
    for (size_t i = 0; i < hex.size(); ++i) channel[i] = static_cast<float>(HexDigit(hex[i]) * 17) / 255.0f;
  } else if (hex.size() == 6 || hex.size() == 8) {
    for (size_t i = 0; i < hex.size() / 2; ++i)
      channel[i] = static_cast<float>(HexDigit(hex[2 * i]) * 16 + HexDigit(hex[2 * i + 1])) / 255.0f;
  } else {
    return std::nullopt;
  }
  return Color{channel[0], channel[1], channel[2], channel[3]};
}

}  // namespace engine
