#pragma once

#include "engine/ui/TextMeasurer.h"

namespace engine {

// The headless metric: every character (code point) is half the font size wide; a line is the font size tall.
class MetricTextMeasurer final : public TextMeasurer {
 public:
  static constexpr float kAdvance = 0.5f;
  [[nodiscard]] float Width(std::string_view utf8, float fontSize) const override;
  [[nodiscard]] float LineHeight(float fontSize) const override { return fontSize; }
};

}  // namespace engine
