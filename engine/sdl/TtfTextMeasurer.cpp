#include "engine/sdl/TtfTextMeasurer.h"

#include "engine/sdl/FontSet.h"

namespace engine::sdl {

// Measured at the nearest whole pixel size, then scaled to the exact size (rich text gives sizes like 37.5).
float TtfTextMeasurer::Width(std::string_view utf8, float fontSize) const { return WidthIn(utf8, fontSize, {}); }

// In the face the text is drawn in: a bold title measured in the regular face is drawn wider than its box.
float TtfTextMeasurer::WidthIn(std::string_view utf8, float fontSize, std::string_view font) const {
  if (utf8.empty() || fontSize <= 0.0f) return 0.0f;
  const int px = FontSet::PixelSize(fontSize);
  return static_cast<float>(fonts_->PixelWidth(utf8, fonts_->BaseFace(font), px)) * fontSize / static_cast<float>(px);
}

float TtfTextMeasurer::LineHeight(float fontSize) const {
  if (fontSize <= 0.0f) return 0.0f;
  const int px = FontSet::PixelSize(fontSize);
  return static_cast<float>(fonts_->LineSkip(px)) * fontSize / static_cast<float>(px);
}

}  // namespace engine::sdl
