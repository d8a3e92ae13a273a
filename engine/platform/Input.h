#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

class World;

// Keys the game reads. The device back key arrives as Escape, as it does on phones.
enum class KeyCode { Escape, Space, Return, Backspace, Tab, kCount };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;  // movement since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

// The pointer, the touches and the keys as the current frame sees them. A backend (the window or the script
// runner) feeds raw events at any time; they take effect together at the start of the next frame, so "went
// down this frame" holds for exactly one frame.
class Input {
 public:
  static Input& Of(World& world);
  static Input& Current();

  // ---- read by the game
  [[nodiscard]] Vector2 pointerPosition() const { return pointer_; }
  [[nodiscard]] bool GetPointer() const { return pointerHeld_; }
  [[nodiscard]] bool GetPointerDown() const { return pointerDown_; }
  [[nodiscard]] bool GetPointerUp() const { return pointerUp_; }
  [[nodiscard]] bool touchSupported() const { return touchSupported_; }
  [[nodiscard]] int touchCount() const { return static_cast<int>(touches_.size()); }
  [[nodiscard]] const std::vector<Touch>& touches() const { return touches_; }
  [[nodiscard]] const Touch* FindTouch(int fingerId) const;
  [[nodiscard]] bool GetKey(KeyCode key) const { return keyHeld_[Index(key)]; }
  [[nodiscard]] bool GetKeyDown(KeyCode key) const { return keyDown_[Index(key)]; }
  [[nodiscard]] bool GetKeyUp(KeyCode key) const { return keyUp_[Index(key)]; }
  [[nodiscard]] bool BackKeyDown() const { return GetKeyDown(KeyCode::Escape); }

  // ---- fed by a backend
  void FeedPointerDown(Vector2 position);
  void FeedPointerMove(Vector2 position);
  void FeedPointerUp(Vector2 position);
  void FeedKeyDown(KeyCode key);
  void FeedKeyUp(KeyCode key);
  // A finger event; Began, Moved, Ended or Canceled (Stationary is what an unmoved touch becomes by itself).
  void FeedTouch(int fingerId, TouchPhase phase, Vector2 position);
  void SetTouchSupported(bool value) { touchSupported_ = value; }

  // Applies what was fed since the last frame. Runs at the start of every frame of the world it belongs to.
  void BeginFrame();

 private:
  static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::kCount);
  static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }

  enum class EventKind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Touch };
  struct Event {
    EventKind kind;
    Vector2 position;
    KeyCode key = KeyCode::Escape;
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
  };
  void Push(const Event& e);
  void ApplyTouch(const Event& e);

  bool hooked_ = false;
  std::vector<Event> pending_;
  Vector2 pointer_;
  bool pointerHeld_ = false;
  bool pointerDown_ = false;
  bool pointerUp_ = false;
  bool touchSupported_ = true;
  std::vector<Touch> touches_;
  std::array<bool, kKeys> keyHeld_{};
  std::array<bool, kKeys> keyDown_{};
  std::array<bool, kKeys> keyUp_{};
};

}  // namespace engine
