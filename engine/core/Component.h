#pragma once

#include <functional>
#include <string>

#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class World;

// Behaviour attached to a GameObject. Hooks arrive in the order a game engine gives them: Awake when the object
// is first active, OnEnable after it (and on every re-enable), Start before the first Update, OnDisable before
// OnDestroy; OnApplicationPause and OnApplicationQuit reach every active component.
class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  [[nodiscard]] GameObject& gameObject() const { return *owner_; }
  [[nodiscard]] World& world() const;
  [[nodiscard]] bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  [[nodiscard]] bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // Runs the routine until its first pause now, then from the frame loop; cancelled with this component.
  void StartRoutine(Routine routine);
  // The one-shot case: act once `seconds` of game time have passed.
  void After(float seconds, std::function<void()> action);
  void StopAllRoutines();

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class World;

  void DoAwake();
  void DoEnable();
  void DoDisable();
  void DoDestroy();

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered and not yet matched by OnDisable
  bool destroyed_ = false;
};

}  // namespace engine
