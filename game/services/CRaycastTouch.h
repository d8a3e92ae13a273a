#pragma once

#include "engine/core/Vector.h"
#include "engine/core/Component.h"

// The full-screen touch area's reader: announces on the bus when a touch starts and where it ended, relative to
// its start as fractions of the screen.
class CRaycastTouch final : public engine::Component {
 public:
  // Bound to the touch area's press. On a phone it acts only with exactly one finger down.
  void TouchScreenButton();
  [[nodiscard]] bool IsPointerDown() const { return m_IsPointerDown; }

 protected:
  void Update() override;

 private:
  bool m_IsPointerDown = false;
  engine::Vector2 m_StartPos{};
};
