#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

// The shop camera: the player pans it along the shelf by dragging; the shop points it at an object with a
// chosen field of view and later sends it back to where it was.
class GameCameraMovement final : public engine::Component {
 public:
  // Start following `caller`, or end the focus when it is none.
  void SetViewObject(engine::Transform* caller, float targetFOV, bool backToLastPos);

  // Scene data.
  engine::Transform* m_Camera = nullptr;
  engine::Camera* m_CameraComp = nullptr;
  float m_MinPosX = 0.0f;
  float m_MaxPosX = 10.0f;
  float m_PosXOffset = 0.0f;
  float m_MinHardLimit = 0.1f;
  float m_MaxHardLimit = 0.1f;
  float m_MinPosY = 0.0f;
  float m_MaxPosY = 10.0f;
  float m_PosYOffset = 0.0f;
  float m_MinHardLimitY = 0.1f;
  float m_MaxHardLimitY = 0.1f;
  float m_ScrollSpeed = 1.0f;
  float m_ScrollSpeedY = 1.0f;

  engine::Transform* m_FocusTarget = nullptr;
  engine::Vector3 m_FocusPos{};
  engine::Vector3 m_LastPosBeforeFocus{};
  bool m_IsLerpinggBackToLastPos = false;
  float m_FocusTargetFOV = 40.0f;
  float m_LastFOV = 40.0f;
  float m_PosX = 0.0f;
  float m_PosY = 0.0f;
  float m_LerpPosX = 0.0f;
  float m_LerpPosY = 0.0f;

  // One frame's step, public so tests and the frame benchmark can drive it with their own frame time.
  void Step(float deltaTime);

 protected:
  void Update() override;

 private:
  void EvaluateDrag();
};
