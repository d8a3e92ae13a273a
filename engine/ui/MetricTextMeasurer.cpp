/*
 * Estimates text width without font data: four characters at size 20 measure 40.
 */
#include "engine/ui/MetricTextMeasurer.h"

#include "engine/core/Utf8.h"

namespace engine {

float MetricTextMeasurer::Width(std::string_view utf8, float fontSize) const {
  return static_cast<float>(Utf8Length(utf8)) * kAdvance * fontSize;
}

}  // namespace engine
