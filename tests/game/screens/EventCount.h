#pragma once

#include "engine/core/Component.h"
#include "game/core/CEventManager.h"

// Counts the events of one class that reach the bus while it is enabled.
template <class E>
struct EventCount : engine::Component {
  int n = 0;
  void OnEnable() override { CEventManager::AddListener(this, &EventCount::On); }
  void OnDisable() override { CEventManager::RemoveListener(this, &EventCount::On); }
  void On(const E&) { ++n; }
};
