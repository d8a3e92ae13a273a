#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"

namespace engine {
class Text;
class Button;
}  // namespace engine

namespace kit {

// A modal layer: a full-screen dimmed backdrop that swallows taps, under which nothing can be pressed. Screens
// show and hide it as their root group. Its object is returned; panels go inside it.
engine::GameObject& Backdrop(engine::GameObject& parent, const std::string& name);

// A panel: a raised card (outline, face, shadow) of `size`, centred in its parent unless placed again. Its
// "Content" child is where the panel's pieces go (inset from the edge).
struct PanelParts {
  engine::GameObject* root = nullptr;
  engine::GameObject* content = nullptr;
};
PanelParts Panel(engine::GameObject& parent, const std::string& name, engine::Vector2 size);

// A title bar across the top of a panel (or a page): a coloured band with a title, and a close button on the
// right unless `withClose` is false. Its height is kTitleBarHeight.
inline constexpr float kTitleBarHeight = 132.0f;
struct TitleBarParts {
  engine::GameObject* root = nullptr;
  engine::Text* title = nullptr;
  engine::Button* close = nullptr;  // null without one
};
TitleBarParts TitleBar(engine::GameObject& panel, const std::string& titleTerm, bool withClose = true);

}  // namespace kit
