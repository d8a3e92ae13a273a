/*
 * Turns the pointer into shared gesture state that other code reads from the manager's fields.
 * Update runs a small state machine: BeginPress records the start, TrackPress locks the drag to
 * one axis and measures each frame's movement, and Release detects quick swipes and returns to
 * idle, where the drag ratios die away. A second finger drops the gesture through ResetSwipe. UI
 * raycasts are off while a drag lasts, so each way out of a drag has to turn them on again.
 */
#include "game/services/TouchManager.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "game/services/RaycasterManager.h"

namespace {

void SetRaycasts(bool isEnabled) {
  if (RaycasterManager* raycasters = RaycasterManager::Instance()) raycasters->SetUIRaycastEnabled(isEnabled);
}

}  // namespace

TouchManager& TouchManager::Get() { return *Instance(); }

void TouchManager::Awake() {
  // A second manager (a scene that brings its own) gives way to the one already kept across loads.
  if (Instance() != this) {
    gameObject().Destroy();
    return;
  }
  world().DontDestroyOnLoad(gameObject());
}

bool TouchManager::IsSnappingToFinger() {
  // Reading clears the flag, so only the first caller after a press or drag start gets true.
  const bool was = m_IsSnapping;
  m_IsSnapping = false;
  return was;
}

bool TouchManager::IsSnappingToFingerHorizontally() {
  const bool was = m_IsSnappingHorizontally;
  m_IsSnappingHorizontally = false;
  return was;
}

void TouchManager::ResetFingerSnapping() {
  m_IsSnapping = false;
  m_IsSnappingHorizontally = false;
}

void TouchManager::ResetSwipe() {
  const engine::Vector2 pointer = engine::Input::Of(world()).pointerPosition();
  // Stays false until the next BeginPress: a finger still held down gives no new pointer-down, so
  // its release cannot count as a tap.
  m_AllowButtonPress = false;
  m_QuickSwipeTimer = 0.0f;
  m_IsPressed = m_IsDragging = m_IsDraggingHorizontally = false;
  m_IsQuickSwipeX = m_IsQuickSwipeXn = m_IsQuickSwipeY = m_IsQuickSwipeYn = false;
  m_IsSnapping = m_IsSnappingHorizontally = false;
  m_DragRatioX = m_DragRatioY = m_FreeDragRatioX = m_FreeDragRatioY = 0.0f;
  m_LastPosX = m_FreeLastPosX = pointer.x;
  m_LastPosY = m_FreeLastPosY = pointer.y;
  m_ReleasePos = pointer;
  m_LerpSpeed = m_TargetLerpSpeed = m_DefaultLerpSpeed;
  // A reset skips Release, so raycasts switched off by a drag are restored here.
  SetRaycasts(true);
}

int TouchManager::GetTouchFingerID() const {
  const auto& touches = engine::Input::Of(world()).touches();
  return touches.empty() ? -1 : touches.back().fingerId;
}

engine::Vector2 TouchManager::GetTouchPositionUsingID(int fingerID) const {
  const engine::Input& input = engine::Input::Of(world());
  if (!input.touchSupported() || fingerID == -1) return input.pointerPosition();
  const engine::Touch* touch = input.FindTouch(fingerID);
  return touch != nullptr ? touch->position : engine::Vector2{};
}

void TouchManager::Update() {
  if (!m_IsEnabled) return;
  const engine::Input& input = engine::Input::Of(world());
  if (input.touchSupported() && input.touchCount() > 1) {
    ResetSwipe();  // a second finger cancels the gesture
    return;
  }
  const engine::Vector2 pointer = input.pointerPosition();
  if (!m_IsPressed) {
    // Leftover drag fades by a share per frame, so movement glides out after release. At 60 frames
    // a second the share is 0.1, taking 0.05 to 0.045; the clamp stops a long frame from reversing
    // the sign.
    const float decay = std::clamp(world().DeltaTime() * 6.0f, 0.0f, 1.0f);
    m_DragRatioX -= m_DragRatioX * decay;
    m_DragRatioY -= m_DragRatioY * decay;
    m_FreeDragRatioX -= m_FreeDragRatioX * decay;
    m_FreeDragRatioY -= m_FreeDragRatioY * decay;
    if (input.GetPointerDown()) BeginPress(pointer);
  } else {
    // Runs before the release check, so the last frame's movement still counts and a very fast
    // flick can become a drag in time for Release to see it.
    TrackPress(pointer, world().DeltaTime());
    if (!input.GetPointer()) Release(pointer);
  }
}

void TouchManager::BeginPress(engine::Vector2 pointer) {
  m_AllowButtonPress = true;
  m_IsQuickSwipeX = m_IsQuickSwipeXn = m_IsQuickSwipeY = m_IsQuickSwipeYn = false;
  const engine::Screen& screen = engine::Screen::Of(world());
  // The size is read again at each press, in case the screen has changed, and is at least 1
  // because TrackPress divides by it.
  m_ScreenWidth = static_cast<float>(std::max(1, screen.width()));
  m_ScreenHeight = static_cast<float>(std::max(1, screen.height()));
  m_IsPressed = true;
  m_IsDragging = m_IsDraggingHorizontally = false;
  m_StartPosX = m_LastPosX = m_FreeLastPosX = pointer.x;
  m_StartPosY = m_LastPosY = m_FreeLastPosY = pointer.y;
  m_DragRatioX = m_DragRatioY = m_FreeDragRatioX = m_FreeDragRatioY = 0.0f;
  m_IsSnapping = m_IsSnappingHorizontally = true;
}

void TouchManager::TrackPress(engine::Vector2 pointer, float dt) {
  m_QuickSwipeTimer += dt;
  // The axis is chosen once per press. Vertical is tested first, so it wins when both distances
  // pass the 20-pixel threshold in the same frame.
  if (!m_IsDragging && !m_IsDraggingHorizontally) {
    if (std::fabs(pointer.y - m_StartPosY) > kDragThreshold) {
      m_IsDragging = true;
      SetRaycasts(false);
    } else if (std::fabs(pointer.x - m_StartPosX) > kDragThreshold) {
      m_IsDraggingHorizontally = true;
      SetRaycasts(false);
    }
  }
  if (m_IsDragging || m_IsDraggingHorizontally) {
    // The speed comparison makes this happen once per drag, since the block itself sets the speed
    // it tests for.
    if (m_QuickSwipeTimer > kSnapDelay && m_TargetLerpSpeed != kDraggingLerpSpeed) {
      // The drag takes hold: the list stops easing and follows the finger from here.
      m_DragRatioX = m_DragRatioY = 0.0f;
      m_LerpSpeed = m_TargetLerpSpeed = kDraggingLerpSpeed;
      if (m_IsDragging) m_IsSnapping = true;
      else m_IsSnappingHorizontally = true;
    }
    // Movement since the last frame as a fraction of the screen: 48 pixels on a height of 1920
    // give 0.025.
    if (m_IsDragging) m_DragRatioY = (pointer.y - m_LastPosY) / m_ScreenHeight;
    else m_DragRatioX = (pointer.x - m_LastPosX) / m_ScreenWidth;
    m_AllowButtonPress = false;  // a drag is never a tap
  }
  m_FreeDragRatioX = (pointer.x - m_FreeLastPosX) / m_ScreenWidth;
  m_FreeDragRatioY = (pointer.y - m_FreeLastPosY) / m_ScreenHeight;
  // The last position on the drag's own axis keeps following the pointer, while the other axis is
  // frozen until the drag ends. The free values below follow both axes throughout.
  if (!m_IsDragging) m_LastPosX = pointer.x;
  if (!m_IsDraggingHorizontally) m_LastPosY = pointer.y;
  m_FreeLastPosX = pointer.x;
  m_FreeLastPosY = pointer.y;
}

void TouchManager::Release(engine::Vector2 pointer) {
  if (m_QuickSwipeTimer < kQuickSwipeTime) {
    // A quicker flick earns a larger push: released after 0.1 seconds it adds (0.5 - 0.1) * 0.15 =
    // 0.06 of a screen, after 0.3 seconds 0.03. The idle decay in Update then wears it down.
    const float bonus = std::clamp((0.5f - m_QuickSwipeTimer) * 0.15f, 0.0f, 0.1f);
    if (m_IsDraggingHorizontally) {
      const float moved = pointer.x - m_StartPosX;
      // Measured from the start of the press, not from the last frame, so a short flick of 150
      // pixels or less gets neither flag nor push.
      if (moved > kQuickSwipeDistance) {
        m_IsQuickSwipeX = true;
        m_DragRatioX += bonus;
      } else if (moved < -kQuickSwipeDistance) {
        m_IsQuickSwipeXn = true;
        m_DragRatioX -= bonus;
      }
    } else if (m_IsDragging) {
      const float moved = pointer.y - m_StartPosY;
      if (moved > kQuickSwipeDistance) {
        m_IsQuickSwipeY = true;
        m_DragRatioY += bonus;
      } else if (moved < -kQuickSwipeDistance) {
        m_IsQuickSwipeYn = true;
        m_DragRatioY -= bonus;
      }
    }
  }
  // The swipe test above needs the timer and the drag flags, so they are cleared only now. The
  // swipe flags themselves stay set until the next press or reset.
  m_QuickSwipeTimer = 0.0f;
  m_IsPressed = m_IsDragging = m_IsDraggingHorizontally = false;
  m_ReleasePos = pointer;
  m_LerpSpeed = m_TargetLerpSpeed = m_DefaultLerpSpeed;
  m_AllowButtonPress = true;
  SetRaycasts(true);
}
