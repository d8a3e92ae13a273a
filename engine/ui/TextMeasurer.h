#pragma once

#include <memory>
#include <string_view>

namespace engine {

class World;

// How wide a piece of text is drawn. The window backend installs one that asks the real font; the headless
// default is a fixed metric, so layouts and rendered widths are the same on every machine.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Width of UTF-8 text (no line breaks) at a font size, in canvas units.
  [[nodiscard]] virtual float Width(std::string_view utf8, float fontSize) const = 0;
  // The same in a named face ("Bold" is wider than the regular one); a measurer with one face ignores the name.
  [[nodiscard]] virtual float WidthIn(std::string_view utf8, float fontSize, std::string_view /*font*/) const {
    return Width(utf8, fontSize);
  }
  // Distance between two baselines at a font size.
  [[nodiscard]] virtual float LineHeight(float fontSize) const = 0;

  // The measurer of a world: the installed one, else the headless metric.
  static void Install(World& world, std::shared_ptr<const TextMeasurer> measurer);
  [[nodiscard]] static const TextMeasurer& For(World& world);
  // Changes whenever a measurer is installed, so what was measured before can be measured again.
  [[nodiscard]] static unsigned Generation(World& world);
};

}  // namespace engine
