#pragma once

#include <memory>

#include "engine/ui/TextMeasurer.h"

namespace engine::sdl {

class FontSet;

// Text widths from the real fonts, in canvas units: a text laid out by the UI model wraps where the window
// draws it wrapping, and a rendered width is what the player sees.
class TtfTextMeasurer final : public TextMeasurer {
 public:
  explicit TtfTextMeasurer(std::shared_ptr<const FontSet> fonts) : fonts_(std::move(fonts)) {}
  [[nodiscard]] float Width(std::string_view utf8, float fontSize) const override;
  [[nodiscard]] float WidthIn(std::string_view utf8, float fontSize, std::string_view font) const override;
  [[nodiscard]] float LineHeight(float fontSize) const override;

 private:
  std::shared_ptr<const FontSet> fonts_;
};

}  // namespace engine::sdl
