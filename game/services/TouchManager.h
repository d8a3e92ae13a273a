#pragma once

#include "engine/core/Vector.h"
#include "game/core/CSingleton.h"

// The one reading of the finger that every scrolling screen shares: press, the drag axis, this frame's drag as
// a fraction of the screen, quick swipes at release, and whether a release may still count as a tap.
// Positions are screen pixels (y up), as the platform input gives them.
class TouchManager final : public CSingleton<TouchManager> {
 public:
  static constexpr float kDragThreshold = 20.0f;     // pixels from the start before a drag is recognised
  static constexpr float kSnapDelay = 0.02f;         // seconds of press before a drag takes hold of the list
  static constexpr float kQuickSwipeTime = 0.4f;     // a release sooner than this may be a quick swipe
  static constexpr float kQuickSwipeDistance = 150.0f;
  static constexpr float kDraggingLerpSpeed = 100.0f;

  bool m_IsEnabled = true;
  bool m_IsPressed = false;
  bool m_IsDragging = false;              // vertical
  bool m_IsDraggingHorizontally = false;
  bool m_IsQuickSwipeX = false;
  bool m_IsQuickSwipeXn = false;
  bool m_IsQuickSwipeY = false;
  bool m_IsQuickSwipeYn = false;
  bool m_IsSnapping = false;
  bool m_IsSnappingHorizontally = false;
  float m_StartPosX = 0.0f;
  float m_StartPosY = 0.0f;
  float m_LastPosX = 0.0f;
  float m_LastPosY = 0.0f;
  float m_DragRatioX = 0.0f;
  float m_DragRatioY = 0.0f;
  float m_FreeDragRatioX = 0.0f;
  float m_FreeDragRatioY = 0.0f;
  engine::Vector2 m_ReleasePos{};
  float m_QuickSwipeTimer = 0.0f;
  float m_LerpSpeed = 5.0f;
  float m_TargetLerpSpeed = 5.0f;
  float m_DefaultLerpSpeed = 7.0f;
  bool m_AllowButtonPress = true;

  [[nodiscard]] bool IsDragging() const { return m_IsDragging; }
  [[nodiscard]] bool IsDraggingHorizontally() const { return m_IsDraggingHorizontally; }
  // True once after a press or drag start asked scrolling screens to hold still under the finger.
  bool IsSnappingToFinger();
  bool IsSnappingToFingerHorizontally();
  void ResetFingerSnapping();
  // Forgets the gesture in progress (a second finger, a screen taking over): no tap, no drag, no swipe.
  void ResetSwipe();
  // Id of the last touch, or -1 without touches.
  [[nodiscard]] int GetTouchFingerID() const;
  // That touch's position; the pointer when touch is unsupported or the id is -1; zero when no touch has it.
  [[nodiscard]] engine::Vector2 GetTouchPositionUsingID(int fingerID) const;

  // The static-style accessors scrolling screens use; the manager is made on first use.
  static TouchManager& Get();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void BeginPress(engine::Vector2 pointer);
  void TrackPress(engine::Vector2 pointer, float dt);
  void Release(engine::Vector2 pointer);

  float m_FreeLastPosX = 0.0f;
  float m_FreeLastPosY = 0.0f;
  float m_ScreenWidth = 1080.0f;
  float m_ScreenHeight = 1920.0f;
};
