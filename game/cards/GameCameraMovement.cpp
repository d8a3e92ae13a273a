/*
 * Moves the camera in two layers: a wanted position that dragging or a followed object changes at
 * once, and an eased position that closes in on it step by step and is what the camera gets. A
 * focus target shuts out dragging, and its release can bring back the position remembered when the
 * focus was set. The field of view is eased towards a target of its own.
 */
#include "game/cards/GameCameraMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Transform.h"
#include "game/core/GameInstance.h"
#include "game/economy/EconomyLinks.h"
#include "game/player/CPlayerData.h"

void GameCameraMovement::SetViewObject(engine::Transform* caller, float targetFOV, bool backToLastPos) {
  m_FocusTarget = caller;
  if (caller == nullptr) {
    m_IsLerpinggBackToLastPos = backToLastPos;
    if (backToLastPos) {
      m_PosX = m_LastPosBeforeFocus.x;
      m_PosY = m_LastPosBeforeFocus.y;
    }
    m_FocusTargetFOV = m_LastFOV;
    return;
  }
  if (m_Camera != nullptr) m_LastPosBeforeFocus = m_Camera->localPosition();
  // With 40 asked for and the camera at 55, the earlier target stays; with the camera at 30, the
  // target becomes 40.
  const float currentFOV = m_CameraComp != nullptr ? m_CameraComp->fieldOfView() : m_LastFOV;
  // A request for the default view never narrows a wider one.
  if (!(targetFOV == 40.0f && !(targetFOV > currentFOV))) m_FocusTargetFOV = targetFOV;
}

void GameCameraMovement::EvaluateDrag() {
  if (m_IsLerpinggBackToLastPos) {
    // Dragging stays off during the way back, until the eased x is within 0.01 of the wanted x.
    if (std::fabs(m_PosX - m_LerpPosX) < 0.01f) m_IsLerpinggBackToLastPos = false;
    return;
  }
  if (EconomyLinks::TouchCount() >= 2) return;
  m_PosX += EconomyLinks::FreeDragRatioX() * m_ScrollSpeed;
  if (EconomyLinks::IsPressed()) {
    // While pressed, x may pass its ends by the hard limits: -0.1 to 10.1 with the default values.
    // After release the range is 0 to 10, so the camera glides back inside.
    m_PosX = std::clamp(m_PosX, m_MinPosX + m_PosXOffset - m_MinHardLimit, m_PosXOffset + m_MaxPosX + m_MaxHardLimit);
    m_PosX = std::clamp(m_PosX, m_MinPosX - m_MinHardLimit, m_MaxPosX + m_MaxHardLimit);
    m_PosY = std::clamp(m_PosY, m_MinPosY + m_PosYOffset - m_MinHardLimitY,
                        m_PosYOffset + m_MaxPosY + m_MaxHardLimitY);
    m_PosY = std::clamp(m_PosY, m_MinPosY, m_MaxPosY);
  } else {
    m_PosX = std::clamp(m_PosX, m_MinPosX + m_PosXOffset, m_PosXOffset + m_MaxPosX);
    m_PosX = std::clamp(m_PosX, m_MinPosX, m_MaxPosX);
    m_PosY = std::clamp(m_PosY, m_MinPosY + m_PosYOffset, m_PosYOffset + m_MaxPosY);
    m_PosY = std::clamp(m_PosY, m_MinPosY, m_MaxPosY);
  }
  if (EconomyLinks::IsSnappingToFinger()) {
    // Making the eased position the wanted one ends whatever glide was left.
    m_PosX = m_LerpPosX;
    m_PosY = m_LerpPosY;
  }
}

void GameCameraMovement::Step(float deltaTime) {
  if (!CPlayerData::S().m_HasFinishedTutorial) return;
  if (GameInstance::S().m_CanDragMainMenuSlider && m_FocusTarget == nullptr) EvaluateDrag();
  if (m_FocusTarget != nullptr) {
    m_FocusPos = m_FocusTarget->localPosition();
    m_PosX = m_FocusPos.x;
    m_PosY = m_FocusPos.y;
  }
  // The cap at 1 makes a long frame land on the target instead of shooting past it.
  const float t = std::clamp(deltaTime * EconomyLinks::LerpSpeed(), 0.0f, 1.0f);
  m_LerpPosX += (m_PosX - m_LerpPosX) * t;
  m_LerpPosY += (m_PosY - m_LerpPosY) * t;
  if (m_Camera != nullptr) {
    const engine::Vector3 at = m_Camera->localPosition();
    m_Camera->SetLocalPosition({m_LerpPosX, m_LerpPosY, at.z});
  }
  if (m_CameraComp != nullptr) {
    const float fov = m_CameraComp->fieldOfView();
    // A frame of 0.025 s closes 8 * 0.025 = 0.2 of the gap, so 40 moves to 44 on its way to 60.
    m_CameraComp->SetFieldOfView(fov + (m_FocusTargetFOV - fov) * std::clamp(8.0f * deltaTime, 0.0f, 1.0f));
  }
}

void GameCameraMovement::Update() { Step(world().DeltaTime()); }
