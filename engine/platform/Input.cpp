/*
 * Queues input events and turns them into a state that holds for one frame. The Feed methods only
 * append to the queue; BeginFrame, run by a world frame hook, clears the one-frame flags, applies
 * the queued events in order and empties the queue. Input fed during a frame therefore shows at
 * the next BeginFrame.
 */
#include "engine/platform/Input.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

namespace {

// A backend that floods events between two frames must not grow memory without end; the oldest go first.
constexpr size_t kMaxPendingEvents = 4096;

}  // namespace

Input& Input::Of(World& world) {
  Input& input = world.Static<Input>();
  // Hooks in once per world. A second BeginFrame in the same frame would clear the presses the
  // first had just set.
  if (!input.hooked_) {
    input.hooked_ = true;
    world.AddFrameHook([&input] { input.BeginFrame(); });
  }
  return input;
}

Input& Input::Current() { return Of(World::Require()); }

// The pointer leads into touches_, which BeginFrame erases from and appends to, so it should not
// be kept across frames. Null means the finger is not being tracked.
const Touch* Input::FindTouch(int fingerId) const {
  const auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
  return it == touches_.end() ? nullptr : &*it;
}

void Input::Push(const Event& e) {
  if (pending_.size() >= kMaxPendingEvents) pending_.erase(pending_.begin());
  pending_.push_back(e);
}

void Input::FeedPointerDown(Vector2 position) { Push({EventKind::PointerDown, position}); }
void Input::FeedPointerMove(Vector2 position) { Push({EventKind::PointerMove, position}); }
void Input::FeedPointerUp(Vector2 position) { Push({EventKind::PointerUp, position}); }
void Input::FeedKeyDown(KeyCode key) { Push({EventKind::KeyDown, {}, key}); }
void Input::FeedKeyUp(KeyCode key) { Push({EventKind::KeyUp, {}, key}); }

void Input::FeedTouch(int fingerId, TouchPhase phase, Vector2 position) {
  // The key is only a filler to reach the later fields; ApplyTouch does not read it.
  Push({EventKind::Touch, position, KeyCode::Escape, fingerId, phase});
}

void Input::BeginFrame() {
  // These flags last one frame, while the held flags carry over until a release event.
  pointerDown_ = false;
  pointerUp_ = false;
  keyDown_.fill(false);
  keyUp_.fill(false);
  // Fingers lifted last frame are gone; the others stand still until an event says otherwise.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }

  for (const Event& e : pending_) {
    switch (e.kind) {
      case EventKind::PointerDown:
        pointer_ = e.position;
        // A repeated down while held is not a new press. A down and an up queued together set both
        // flags and leave the pointer not held, so a quick tap is still seen.
        if (!pointerHeld_) pointerDown_ = true;
        pointerHeld_ = true;
        break;
      case EventKind::PointerMove:
        pointer_ = e.position;
        break;
      case EventKind::PointerUp:
        pointer_ = e.position;
        if (pointerHeld_) pointerUp_ = true;
        pointerHeld_ = false;
        break;
      case EventKind::KeyDown:
        // Repeated key-down events from a held key do not count as new presses.
        if (!keyHeld_[Index(e.key)]) keyDown_[Index(e.key)] = true;
        keyHeld_[Index(e.key)] = true;
        break;
      case EventKind::KeyUp:
        if (keyHeld_[Index(e.key)]) keyUp_[Index(e.key)] = true;
        keyHeld_[Index(e.key)] = false;
        break;
      case EventKind::Touch:
        ApplyTouch(e);
        break;
    }
  }
  pending_.clear();
}

void Input::ApplyTouch(const Event& e) {
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
  if (e.phase == TouchPhase::Began) {
    if (it == touches_.end()) {
      touches_.push_back({e.fingerId, e.position, {}, TouchPhase::Began});
    } else {  // a finger that went down again before we saw it lift
      it->deltaPosition = {};
      it->position = e.position;
      it->phase = TouchPhase::Began;
    }
    return;
  }
  if (it == touches_.end()) return;  // moves and lifts of a finger we never saw go down
  // Sums the moves within a frame: from x 0 to 3 and then to 5 gives a delta of 5.
  it->deltaPosition = it->deltaPosition + (e.position - it->position);
  it->position = e.position;
  if (e.phase == TouchPhase::Moved) {
    // A finger that lands and moves in the same frame stays Began, so its start is not hidden by
    // the move.
    if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
  } else if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
    // The lifted finger stays in the list for this frame, letting readers see the end; the next
    // BeginFrame removes it.
    it->phase = e.phase;
  }
}

}  // namespace engine
