#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

// Holds a camera at its starting place (plus an offset) and widens its view on screens narrower than 16:9.
class CameraMovement final : public engine::Component {
 public:
  engine::Vector3 m_PosOffset{};
  engine::Camera* m_Camera = nullptr;
  float m_LerpSpeedX = 2.5f;
  float m_LerpSpeedY = 2.5f;
  float m_LerpSpeedZ = 2.5f;
  float m_CamBoundMinX = -1.5f;
  float m_CamBoundMaxX = 1.5f;
  float m_DefaultCamBoundMinX = -1.5f;
  float m_DefaultCamBoundMaxX = 1.5f;
  float m_LerpToPosX = 0.0f;
  float m_LerpToPosY = 0.0f;
  float m_LerpToPosZ = 0.0f;
  float m_ScreenRatioMultiplier = 1.0f;
  float m_FOVAdd = 0.0f;

 protected:
  void Awake() override;
  void Update() override;
};
