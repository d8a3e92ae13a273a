#pragma once

#include <string>

#include "engine/core/GameObject.h"

class SliderUI;

namespace kit {

// A percent slider `width` units long: a track, a coloured fill up to the handle, and a round handle. A press
// anywhere on the track moves the handle there and drags it; wire SliderUI::m_OnValueChanged for the value.
SliderUI& Slider(engine::GameObject& parent, const std::string& name, float width);

}  // namespace kit
