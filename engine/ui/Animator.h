#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/AnimatorController.h"

namespace engine {

struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0.0f;  // passes 1 when a state that does not loop has played through
  float length = 0.0f;
};

// Runs a state machine of clips on its object: the current state's clip is posed every frame at the state's
// time, which moves with speed × the state's speed (speed 0 holds the pose, for scrubbing by hand with Play).
// Triggers stay set until a transition from the current state uses them.
class Animator : public Component {
 public:
  void SetController(std::shared_ptr<const AnimatorController> controller);
  [[nodiscard]] const AnimatorController* controller() const { return controller_.get(); }

  [[nodiscard]] float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  // Jumps to a state at a normalized time and poses it there; an unknown state logs a warning and changes
  // nothing.
  bool Play(std::string_view state, float normalizedTime = 0.0f);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  [[nodiscard]] bool IsTriggerSet(std::string_view name) const;

  [[nodiscard]] AnimatorStateInfo CurrentStateInfo() const;
  [[nodiscard]] bool IsInState(std::string_view name) const;

 protected:
  void Update() override;

 private:
  void Enter(const AnimatorState& state, float time);
  void Pose() const;
  bool TakeTransition();

  std::shared_ptr<const AnimatorController> controller_;
  const AnimatorState* state_ = nullptr;
  float time_ = 0.0f;  // seconds into the state
  float speed_ = 1.0f;
  std::set<std::string, std::less<>> triggers_;
};

}  // namespace engine
