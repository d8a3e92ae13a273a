#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

// A box centred on its anchor point in its parent, with an Image so taps can land on it.
inline engine::GameObject& Box(engine::GameObject& parent, std::string name, engine::Vector2 pos,
                               engine::Vector2 size) {
  engine::GameObject& obj = parent.world().CreateObject(std::move(name), &parent);
  auto& rt = obj.AddComponent<engine::RectTransform>();
  rt.SetAnchoredPosition(pos);
  rt.SetSizeDelta(size);
  obj.AddComponent<engine::Image>();
  return obj;
}

}  // namespace uitest
