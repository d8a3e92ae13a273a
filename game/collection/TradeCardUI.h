#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

class CardUI;

namespace engine {
class RectTransform;
}

// One card flying onto the trade table: thrown from the hand (the player's) or in from off-screen (the
// trader's), it eases to a resting place with a slight tilt and shrinks from its thrown size.
class TradeCardUI final : public engine::Component {
 public:
  // From the hand when `from` is given (the hand card's own place), else from off-screen above the table.
  void ThrowOutCardToTable(const engine::RectTransform* from);
  void ResetCard();
  void Advance(float dt);

  CardUI* m_CardUI = nullptr;
  bool m_IsActivated = false;
  bool m_IsMoving = false;
  float m_LerpSpeed = 3.0f;
  float m_RotLerpSpeed = 3.0f;
  float m_ScaleLerpSpeed = 6.0f;
  engine::Vector3 m_CurrentPos{};
  engine::Vector3 m_EndPos{};
  float m_CurrentRot = 0.0f;  // degrees about z
  float m_EndRot = 0.0f;
  float m_CurrentScale = 1.0f;
  float m_EndScale = 1.0f;
  float m_Timer = 0.0f;

 protected:
  void Update() override;

 private:
  void Apply();
};
