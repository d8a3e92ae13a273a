/*
 * Eases one card's position, scale and tilt towards end values chosen when it is thrown.
 * ThrowOutCardToTable sets start and end, Update advances them by the frame time, and Apply writes
 * them to the RectTransform.
 */
#include "game/collection/TradeCardUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace {

float Toward(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace

void TradeCardUI::ThrowOutCardToTable(const engine::RectTransform* from) {
  engine::Random& rng = world().Rng();
  float startX = 0.0f;
  // Without a hand card, x is random and y starts at 0; the end lies at negative y, while a
  // player's card ends at positive y.
  if (from == nullptr) {
    startX = static_cast<float>(rng.Range(-900, 900));
    m_EndPos = {startX + static_cast<float>(rng.Range(-100, 100)), rng.Range(-2400.0f, -1700.0f), 0.0f};
    m_LerpSpeed = 5.0f;
  } else {
    startX = std::clamp(from->anchoredPosition().x, -900.0f, 900.0f);
    m_EndPos = {startX + static_cast<float>(rng.Range(-100, 100)), rng.Range(1400.0f, 2100.0f), 0.0f};
    m_LerpSpeed = 3.0f;
  }
  m_CurrentPos = {startX, from != nullptr ? from->anchoredPosition().y : 0.0f, 0.0f};
  m_CurrentRot = static_cast<float>(rng.Range(-2, 2));
  m_EndRot = static_cast<float>(rng.Range(-40, 40));
  m_CurrentScale = 1.7f;
  m_EndScale = 1.0f;
  m_Timer = 0.0f;
  m_IsActivated = true;
  m_IsMoving = true;
  Apply();
}

void TradeCardUI::ResetCard() {
  m_CurrentPos = {};
  m_EndPos = {};
  m_CurrentRot = 0.0f;
  m_EndRot = 0.0f;
  m_CurrentScale = 1.0f;
  m_EndScale = 1.0f;
  m_Timer = 0.0f;
  m_IsActivated = false;
  m_IsMoving = false;
  Apply();
}

void TradeCardUI::Advance(float dt) {
  if (!m_IsMoving) return;
  m_Timer += dt;
  // Toward caps the fraction at 1: at speed 3 a 0.1 s frame covers 30% of what remains, and a 0.5
  // s frame lands on the end.
  const float t = dt * m_LerpSpeed;
  m_CurrentPos = {Toward(m_CurrentPos.x, m_EndPos.x, t), Toward(m_CurrentPos.y, m_EndPos.y, t),
                  Toward(m_CurrentPos.z, m_EndPos.z, t)};
  m_CurrentScale = Toward(m_CurrentScale, m_EndScale, dt * m_ScaleLerpSpeed);
  // The tilt waits for half a second of flight.
  if (m_Timer > 0.5f) m_CurrentRot = Toward(m_CurrentRot, m_EndRot, dt * m_RotLerpSpeed);
  // Easing may never quite arrive, so the card simply stops after three seconds.
  if (m_Timer > 3.0f) m_IsMoving = false;
  Apply();
}

void TradeCardUI::Update() { Advance(world().DeltaTime()); }

void TradeCardUI::Apply() {
  auto* rt = gameObject().GetComponent<engine::RectTransform>();
  if (rt == nullptr) return;
  rt->SetAnchoredPosition({m_CurrentPos.x, m_CurrentPos.y});
  rt->SetLocalScale({m_CurrentScale, m_CurrentScale, 1.0f});
  rt->SetLocalEulerAngles({0.0f, 0.0f, m_CurrentRot});
}
