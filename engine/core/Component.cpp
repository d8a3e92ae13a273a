/*
 * Turns enabling, disabling and destroying into hooks, with flags that keep a repeated call from
 * delivering the same hook twice. Enabling under an active owner runs Awake before OnEnable;
 * destroying runs OnDisable before OnDestroy. Routines are handed to the world, which cancels them
 * by component.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {

Routine AfterRoutine(float seconds, std::function<void()> action) {
  co_await Wait{seconds};
  action();
}

}  // namespace

World& Component::world() const { return owner_->world(); }

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // Under an inactive owner only the flag changes, and no hook runs.
  if (!owner_->activeInHierarchy() || destroyed_) return;
  if (value) {
    DoAwake();
    DoEnable();
  } else {
    DoDisable();
  }
}

void Component::StartRoutine(Routine routine) {
  if (!isActiveAndEnabled()) return;  // an inactive owner cannot run routines
  world().StartRoutine(*this, std::move(routine));
}

void Component::After(float seconds, std::function<void()> action) {
  StartRoutine(AfterRoutine(seconds, std::move(action)));
}

void Component::StopAllRoutines() { world().CancelRoutines(*this); }

void Component::DoAwake() {
  if (awoken_) return;
  awoken_ = true;
  Awake();
}

void Component::DoEnable() {
  if (enabledCalled_ || !enabled_ || destroyed_) return;
  enabledCalled_ = true;
  OnEnable();
}

void Component::DoDisable() {
  if (!enabledCalled_) return;
  enabledCalled_ = false;
  world().CancelRoutines(*this);
  OnDisable();
}

void Component::DoDestroy() {
  if (destroyed_) return;
  DoDisable();
  destroyed_ = true;
  // DoDisable returns early if OnEnable was never delivered, and OnDisable itself may start a
  // routine, so cancel again.
  world().CancelRoutines(*this);
  if (awoken_) OnDestroy();
}

}  // namespace engine
