#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;

// The UI state of one object as JSON, for scene dumps and for checking that two backends reached the same
// state: only the parts the object has ("rect", "image", "text", "group", "button", "animation", "animator",
// "camera"), an empty object when it has none. Numbers are rounded to thousandths so that float noise does not
// tell two equal states apart.
class UiState {
 public:
  [[nodiscard]] static nlohmann::json Of(const GameObject& object);
};

}  // namespace engine
