#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The energy display. Energy is unlimited, so the bar says so and shows no timer.
class EnergyBarUI final : public engine::Component {
 public:
  static constexpr const char* kUnlimitedTerm = "Unlimited";

  engine::Text* m_EnergyAmountText = nullptr;
  engine::GameObject* m_EnergyTimerText = nullptr;

 protected:
  void OnEnable() override;
};
