/*
 * Copies the touch service's state and the world's touch count into one plain snapshot.
 */
#include "game/collection/CollectionTouch.h"

#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "game/services/TouchManager.h"

CollectionTouch CollectionTouch::Read() {
  TouchManager& touch = TouchManager::Get();
  CollectionTouch reading;
  reading.freeDragRatioX = touch.m_FreeDragRatioX;
  reading.isPressed = touch.m_IsPressed;
  // True once per press, so keep the snapshot: a second read could miss it.
  reading.isSnappingToFinger = touch.IsSnappingToFinger();
  reading.lerpSpeed = touch.m_LerpSpeed;
  reading.allowButtonPress = touch.m_AllowButtonPress;
  reading.touchCount = engine::Input::Of(engine::World::Require()).touchCount();
  return reading;
}
