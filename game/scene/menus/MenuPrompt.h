#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The small modal panels of the menus (confirmations, notices): a dimmed backdrop, a panel with a title bar, a
// body text and a row of one or two buttons at its foot.
struct PromptParts {
  engine::GameObject* root = nullptr;  // the backdrop: show and hide this
  engine::GameObject* content = nullptr;
  engine::Text* body = nullptr;
  engine::Button* close = nullptr;   // the title bar's close button
  engine::Button* first = nullptr;   // the left (or only) button
  engine::Button* second = nullptr;  // the right button, null for one
};

// `firstTerm` is the main action (green, or red when `firstIsDanger`), `secondTerm` the other (blue); an empty
// second term makes a one-button prompt.
PromptParts Prompt(engine::GameObject& parent, const std::string& name, const std::string& titleTerm,
                   const std::string& bodyTerm, const std::string& firstTerm, const std::string& secondTerm = "",
                   bool firstIsDanger = false, engine::Vector2 size = {900.0f, 760.0f});

// Hides an object once its first frame has been shown for `seconds` (a notice that goes away by itself).
void HideAfter(engine::GameObject& object, float seconds);
