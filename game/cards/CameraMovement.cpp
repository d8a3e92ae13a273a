/*
 * Eases a camera's transform toward a target taken from where it stood at Awake, and fits its
 * bounds and field of view to the screen shape. Awake has to run first, since it sets the target;
 * Update then moves each axis at its own speed.
 */
#include "game/cards/CameraMovement.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Transform.h"

void CameraMovement::Awake() {
  if (m_Camera == nullptr) m_Camera = GetComponent<engine::Camera>();
  if (auto* t = GetComponent<engine::Transform>()) {
    const engine::Vector3 at = t->localPosition();
    m_LerpToPosX = at.x;
    m_LerpToPosY = at.y;
    m_LerpToPosZ = at.z;
  }
  const engine::Screen& screen = engine::Screen::Of(world());
  // A height of 0 falls back to a portrait 1080 by 1920 ratio, which avoids dividing by zero.
  const float ratio = screen.height() > 0 ? static_cast<float>(screen.width()) / static_cast<float>(screen.height())
                                          : 1080.0f / 1920.0f;
  // At 4:3 the multiplier is about 0.75, so a bound of 1.5 grows to about 1.875; on screens wider
  // than 1.778 the bounds shrink.
  m_ScreenRatioMultiplier = ratio / 1.778f;
  m_CamBoundMinX += m_CamBoundMinX * (1.0f - m_ScreenRatioMultiplier);
  m_CamBoundMaxX += m_CamBoundMaxX * (1.0f - m_ScreenRatioMultiplier);
  m_DefaultCamBoundMinX = m_CamBoundMinX;
  m_DefaultCamBoundMaxX = m_CamBoundMaxX;
  if (ratio < 1.5f) m_FOVAdd = std::clamp(ratio - 1.0f, 0.0f, 1.0f) * 15.0f;
  if (m_Camera != nullptr) m_Camera->SetFieldOfView(m_Camera->fieldOfView() + m_FOVAdd);
}

void CameraMovement::Update() {
  auto* t = GetComponent<engine::Transform>();
  if (t == nullptr) return;
  const float dt = world().DeltaTime();
  const engine::Vector3 at = t->localPosition();
  const engine::Vector3 to{m_LerpToPosX, m_LerpToPosY + m_PosOffset.y, m_LerpToPosZ + m_PosOffset.z};
  // The clamp keeps a long frame from overshooting: at speed 2.5, a dt of 0.1 covers a quarter of
  // the remaining distance, and 0.4 or more lands on the target.
  t->SetLocalPosition({at.x + (to.x - at.x) * std::clamp(dt * m_LerpSpeedX, 0.0f, 1.0f),
                       at.y + (to.y - at.y) * std::clamp(dt * m_LerpSpeedY, 0.0f, 1.0f),
                       at.z + (to.z - at.z) * std::clamp(dt * m_LerpSpeedZ, 0.0f, 1.0f)});
}
