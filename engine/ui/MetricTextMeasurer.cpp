#include "engine/ui/MetricTextMeasurer.h"

namespace engine {

float MetricTextMeasurer::Width(std::string_view utf8, float fontSize) const {
  size_t glyphs = 0;
  for (const char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++glyphs;  // continuation bytes belong to the glyph before
  return static_cast<float>(glyphs) * kAdvance * fontSize;
}

}  // namespace engine
