#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"

namespace engine {
class Text;
}

namespace kit {

// A small red badge on the top-right corner of its parent: a count or a "!" that says "something new here".
// Returns the badge's object (show and hide it); its text is the child "Text".
engine::GameObject& Badge(engine::GameObject& parent, const std::string& name, const std::string& text = "!",
                          float diameter = 64.0f);

// A currency counter chip: a dark pill with the currency's icon ("icon_coin", "icon_gem", "icon_fame") and its
// amount, centred in its parent unless placed again.
struct CounterChipParts {
  engine::GameObject* root = nullptr;
  engine::Text* amount = nullptr;
};
CounterChipParts CounterChip(engine::GameObject& parent, const std::string& name, const std::string& iconSprite,
                             const std::string& amount, engine::Vector2 size = {330.0f, 96.0f});

}  // namespace kit
