#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace kit {

// One row of a list or a settings panel: a light rounded well with an optional icon on the left, a title and a
// detail line, and a slot on the right for the row's control (a button, a toggle, a number).
struct ListRowParts {
  engine::GameObject* root = nullptr;
  engine::Image* icon = nullptr;   // null without an icon
  engine::Text* title = nullptr;
  engine::Text* detail = nullptr;  // null without a detail line
  engine::GameObject* right = nullptr;  // the control slot, `rightWidth` wide
};
// `icon` is a sprite name ("kit_icon_music", "icon_gem", ...) or empty; `detailTerm` empty for none.
ListRowParts ListRow(engine::GameObject& parent, const std::string& name, engine::Vector2 size, const std::string& icon,
                     const std::string& titleTerm, const std::string& detailTerm = "", float rightWidth = 260.0f);

}  // namespace kit
