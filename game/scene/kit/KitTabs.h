#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace kit {

// The bottom bar: a dark band across the bottom of the screen, kBottomBarHeight high, whose "Buttons" child
// lays its tabs out in a row.
inline constexpr float kBottomBarHeight = 210.0f;
struct BottomBarParts {
  engine::GameObject* root = nullptr;
  engine::GameObject* buttons = nullptr;  // the row; tabs go here
};
BottomBarParts BottomBar(engine::GameObject& parent, const std::string& name);

// One tab of a tab row or the bottom bar: a rounded background (kit colour kTabIdle, kTabFocused when focused),
// a white glyph, a label shown when focused, an arrow above it, a glow for "look here", a notification badge
// and a lock. Screens switch the parts; the kit only builds them.
struct TabParts {
  engine::GameObject* root = nullptr;
  engine::Button* button = nullptr;
  engine::GameObject* background = nullptr;  // recolour with SetBoxColor
  engine::Image* icon = nullptr;
  engine::Text* label = nullptr;
  engine::GameObject* arrow = nullptr;
  engine::GameObject* highlight = nullptr;
  engine::GameObject* notification = nullptr;
  engine::GameObject* locked = nullptr;
  engine::GameObject* iconGroup = nullptr;   // the icon and its label, scaled together when squeezed
};
TabParts Tab(engine::GameObject& row, const std::string& name, const std::string& icon, const std::string& labelTerm,
             float width, float height);

}  // namespace kit
