#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace engine {
class Button;
}

namespace kit {

// An on/off switch: a track with a knob. Its "On" child is the switch's on look (green track, knob at the right);
// showing or hiding that child is switching it, so screens use it as their check mark.
struct ToggleParts {
  engine::GameObject* root = nullptr;
  engine::Button* button = nullptr;
  engine::GameObject* on = nullptr;  // the check mark: active while on
};
ToggleParts Toggle(engine::GameObject& parent, const std::string& name, bool isOn);

}  // namespace kit
