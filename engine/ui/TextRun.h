#pragma once

#include <string>

#include "engine/ui/Color.h"

namespace engine {

// A stretch of text drawn in one size and colour, tags already taken out.
struct TextRun {
  std::string text;
  float size = 0.0f;
  Color color{};
  bool operator==(const TextRun&) const = default;
};

}  // namespace engine
