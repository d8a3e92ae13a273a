/*
 * Pairs a press with its release and queues an event for each. TouchScreenButton stores the start
 * and raises m_IsPointerDown; Update then polls until the pointer is up and sends the distance
 * travelled.
 */
#include "game/services/CRaycastTouch.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "game/core/CEventManager.h"
#include "game/core/events/InputEvents.h"

void CRaycastTouch::TouchScreenButton() {
  const engine::Input& input = engine::Input::Of(world());
  if (world().App().IsMobile() && input.touchCount() != 1) return;
  m_IsPointerDown = true;
  m_StartPos = input.pointerPosition();
  CEventManager::Queue<CEventPlayer_TouchScreen>();
}

void CRaycastTouch::Update() {
  if (!m_IsPointerDown) return;
  const engine::Input& input = engine::Input::Of(world());
  if (input.GetPointer()) return;
  m_IsPointerDown = false;
  const engine::Screen& screen = engine::Screen::Of(world());
  const engine::Vector2 end = input.pointerPosition();
  // The minimum of 1 prevents a division by zero. On a screen 1000 wide, a drag from x 200 to 700
  // gives 0.5, and the way back gives -0.5.
  const float width = static_cast<float>(std::max(1, screen.width()));
  const float height = static_cast<float>(std::max(1, screen.height()));
  CEventManager::Queue<CEventPlayer_TouchReleased>(
      engine::Vector3{(end.x - m_StartPos.x) / width, (end.y - m_StartPos.y) / height, 0.0f});
}
