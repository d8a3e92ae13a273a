#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Color.h"
#include "engine/ui/TextRun.h"

namespace engine {

// The `<size=…>` and `<color=…>` tags of UI texts. A size is a number of units ("40", "40px") or a percentage
// of the enclosing size ("70%"); a colour is "#RGB", "#RRGGBB", "#RRGGBBAA" or a name, optionally quoted.
// Tags nest. Anything that is not a well-formed tag with its matching close — an unknown tag, a bad value, an
// opening never closed, a stray close — stays in the text as the characters it is.
class RichText {
 public:
  [[nodiscard]] static std::vector<TextRun> Parse(std::string_view source, float baseSize, Color baseColor);
  // The text a reader sees: tags that take effect removed, everything else kept.
  [[nodiscard]] static std::string Strip(std::string_view source);
};

}  // namespace engine
