#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// What a phone's keyboard shows above its keys: the text as it is typed, with a caret, and how to finish. The
// window's keyboard is the computer's own, which shows nothing, so without this bar a player types blind.
class TouchKeyboardBar final : public engine::Component {
 public:
  engine::GameObject* m_BarGrp = nullptr;
  engine::Text* m_TypedText = nullptr;

  // The line the bar shows for a typed text: hidden letters as dots, the caret on or off.
  static std::string Shown(const std::string& typed, bool secret, bool caretOn);

 protected:
  void Update() override;

 private:
  float m_CaretTimer = 0.0f;
  std::string m_LastShown;
};
