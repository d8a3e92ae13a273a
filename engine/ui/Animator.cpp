/*
 * Advances the current state's time each frame, then either moves to another state or poses the
 * clip at the new time. SetController, Play and TakeTransition all change state through Enter,
 * which poses at once. The current state is a pointer into the controller's own list, so it is
 * valid only while that controller is held and its states stay put.
 */
#include "engine/ui/Animator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {

float LengthOf(const AnimatorState& s) { return s.clip ? s.clip->length : 0.0f; }

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // Cleared first because it points into the previous controller; an empty new one leaves the
  // animator idle.
  state_ = nullptr;
  triggers_.clear();
  if (!controller_ || controller_->states.empty()) return;
  // A default name that matches no state falls back to the first one.
  const AnimatorState* first = controller_->FindState(controller_->defaultState);
  Enter(first ? *first : controller_->states.front(), 0.0f);
}

void Animator::Enter(const AnimatorState& state, float time) {
  state_ = &state;
  time_ = time;
  Pose();
}

void Animator::Pose() const {
  if (state_ == nullptr || !state_->clip) return;
  const float length = state_->clip->length;
  float t = time_;
  // Only the local copy wraps; time_ keeps growing, so an exit time of 2 means two full loops.
  // fmod keeps the sign, so a looping time of -0.5 in a 2 s clip becomes 1.5 below.
  if (state_->loop && length > 0.0f) t = std::fmod(t, length);
  if (t < 0.0f) t += length;
  state_->clip->Sample(gameObject(), t);
}

bool Animator::Play(std::string_view state, float normalizedTime) {
  const AnimatorState* s = controller_ ? controller_->FindState(state) : nullptr;
  if (s == nullptr) {
    Log().warn("Animator on {} has no state \"{}\"", gameObject().Path(), state);
    return false;
  }
  Enter(*s, normalizedTime * LengthOf(*s));
  return true;
}

void Animator::SetTrigger(std::string_view name) {
  if (controller_) {
    bool used = false;
    for (const AnimatorTransition& t : controller_->transitions) used = used || t.trigger == name;
    if (!used) Log().warn("Animator on {} has no transition on trigger \"{}\"", gameObject().Path(), name);
  }
  // Stored even after the warning.
  triggers_.emplace(name);
}

void Animator::ResetTrigger(std::string_view name) {
  if (const auto it = triggers_.find(name); it != triggers_.end()) triggers_.erase(it);
}

bool Animator::IsTriggerSet(std::string_view name) const { return triggers_.find(name) != triggers_.end(); }

AnimatorStateInfo Animator::CurrentStateInfo() const {
  if (state_ == nullptr) return {};
  const float length = LengthOf(*state_);
  return {state_->name, length > 0.0f ? time_ / length : 0.0f, length};
}

bool Animator::IsInState(std::string_view name) const { return state_ != nullptr && state_->name == name; }

bool Animator::TakeTransition() {
  if (state_ == nullptr) return false;
  const float length = LengthOf(*state_);
  // A state without length counts as already played through, so an exit time of up to 1 passes at
  // once.
  const float normalized = length > 0.0f ? time_ / length : 1.0f;
  // List order is priority: the first transition that passes every test is taken, at most one per
  // call.
  for (const AnimatorTransition& t : controller_->transitions) {
    if (!t.from.empty() && t.from != state_->name) continue;
    if (t.from.empty() && t.to == state_->name && t.trigger.empty())
      continue;  // "any state" never loops on itself by time
    if (t.trigger.empty() && !t.hasExitTime) continue;
    if (t.hasExitTime && normalized < t.exitTime) continue;
    if (!t.trigger.empty() && !IsTriggerSet(t.trigger)) continue;
    const AnimatorState* next = controller_->FindState(t.to);
    if (next == nullptr) continue;
    // Used up only once the target is known to exist; a transition skipped earlier leaves its
    // trigger set.
    if (!t.trigger.empty()) ResetTrigger(t.trigger);
    Enter(*next, 0.0f);
    return true;
  }
  return false;
}

void Animator::Update() {
  if (!controller_ || state_ == nullptr) return;
  time_ += world().DeltaTime() * speed_ * state_->speed;
  // A transition has already posed the new state through Enter.
  if (!TakeTransition()) Pose();
}

}  // namespace engine
