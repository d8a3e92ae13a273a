#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace kit {

enum class ButtonStyle {
  Primary,    // the one main action of a screen (green)
  Secondary,  // other actions (blue)
  Accent,     // offers and coins (orange)
  Gem,        // paid in gems (purple)
  Danger,     // delete, quit (red)
  Disabled,   // shown but not available (grey)
};

[[nodiscard]] engine::Color ColorOf(ButtonStyle style);

// A raised pill button of `size` with a label term, centred in its parent unless placed again. The label is the
// child "Label" (a kit text, so it fits in every language); the button takes taps over its whole face.
engine::Button& Button(engine::GameObject& parent, const std::string& name, const std::string& labelTerm,
                       ButtonStyle style, engine::Vector2 size = {420.0f, 136.0f});
// A round button with a white glyph (a kit icon name: "close", "gear", "left", ...).
engine::Button& IconButton(engine::GameObject& parent, const std::string& name, const std::string& icon,
                           ButtonStyle style = ButtonStyle::Secondary, float diameter = 120.0f);
// The round red close button of panels and title bars.
engine::Button& CloseButton(engine::GameObject& parent, const std::string& name = "CloseButton");
// Recolours a kit button (e.g. to Disabled and back) and sets whether it takes taps.
void SetButtonStyle(engine::Button& button, ButtonStyle style);

}  // namespace kit
