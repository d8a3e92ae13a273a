#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/AnimationClip.h"

namespace engine {

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // may be empty: a state that only waits
  float speed = 1.0f;
  bool loop = false;
};

// A move from one state to another: on a trigger, or once the state has played to its exit time (a fraction
// of its length), or both. An empty `from` leaves from any state.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::string trigger;
  bool hasExitTime = false;
  float exitTime = 1.0f;
};

// The state machine data the scene builder gives an Animator.
struct AnimatorController {
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;  // empty: the first state

  [[nodiscard]] const AnimatorState* FindState(std::string_view name) const {
    for (const AnimatorState& s : states)
      if (s.name == name) return &s;
    return nullptr;
  }
};

}  // namespace engine
