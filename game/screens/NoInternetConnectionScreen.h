#pragma once

#include "engine/core/Component.h"
#include "game/core/events/ServerEvents.h"

namespace engine {
class GameObject;
}

// Restarts the game a few times when sign-in or reconnection fails; after that the game plays offline,
// probing now and then, until a probe or a sign-in succeeds.
class NoInternetConnectionScreen final : public engine::Component {
 public:
  engine::GameObject* m_ScreenGrp = nullptr;  // scene data
  float m_OfflineProbeSeconds = 20.0f;

  [[nodiscard]] bool RestartPending() const { return m_RestartPending; }
  [[nodiscard]] static bool StaysOffline();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnConnectionError();
  void OnConnected();
  void OnLoginFailed(const CServerEvent_LoginFailed& evt);
  void OnReconnectLogin(const CServerEvent_ReconnectLogin& evt);
  void OnReconnectSuccess(const CServerEvent_ReconnectSuccess& evt);
  void OnFinishBackendDataLoading(const CServerEvent_FinishBackendDataLoading& evt);

  bool m_RestartPending = false;
  float m_RestartTimer = 0.0f;
  float m_ProbeTimer = 0.0f;
};
