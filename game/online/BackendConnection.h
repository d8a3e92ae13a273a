#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/events/ServerPayloads.h"

namespace backend::client {
class BackendClient;
class CompletionQueue;
}  // namespace backend::client
namespace engine {
class World;
class WebRequest;
}  // namespace engine

// The world's link to its backend: the client, the queue of its answers (drained at the start of every frame,
// on the main thread) and the addresses the game was configured with. The address comes from the world's
// config "backend_url"; a world without one has no backend and plays offline.
class BackendConnection {
 public:
  static BackendConnection& Of(engine::World& world);
  static BackendConnection& Current();

  BackendConnection();
  ~BackendConnection();
  BackendConnection(const BackendConnection&) = delete;
  BackendConnection& operator=(const BackendConnection&) = delete;

  // The client, or null when the world has no backend.
  [[nodiscard]] backend::client::BackendClient* Client();
  [[nodiscard]] bool HasBackend();
  [[nodiscard]] const std::string& BaseUrl();
  // The connectivity probe's address: config "backend_probe_url", else the server's own health document.
  [[nodiscard]] std::string ProbeUrl();
  // Runs the answers that have arrived; the frame hook calls it, tests may too.
  size_t Drain();

  // A server function: `onResult` gets the result as text (none when the call carried no result).
  using OnResult = std::function<void(const std::optional<std::string>&)>;
  using OnFailure = std::function<void(const BackendError&)>;
  void ExecuteFunction(const std::string& name, const nlohmann::json& args, OnResult onResult, OnFailure onError);

  static BackendError ToBackendError(const std::exception& error);

  // Calls in flight are counted so a headless run can keep the network in step with its frames: with config
  // "backend_lockstep" = "1" every frame first waits (a bounded wall time) for the answers already asked for.
  void Begin() { ++m_InFlight; }
  void End() { --m_InFlight; }
  template <class F>
  auto Ended(F f) {
    return [this, f = std::move(f)](auto&&... args) {
      End();
      f(std::forward<decltype(args)>(args)...);
    };
  }
  [[nodiscard]] int InFlight() const { return m_InFlight; }
  // A download the lockstep waits for too (the connectivity probe).
  void Track(std::shared_ptr<engine::WebRequest> request);

 private:
  void Open();
  void OnFrame();

  engine::World* m_World = nullptr;
  bool m_Opened = false;
  std::string m_BaseUrl;
  std::shared_ptr<backend::client::CompletionQueue> m_Completions;
  std::unique_ptr<backend::client::BackendClient> m_Client;
  int m_FrameHook = 0;
  bool m_Lockstep = false;
  int m_InFlight = 0;
  std::vector<std::shared_ptr<engine::WebRequest>> m_Downloads;  // main thread only: changed when a call is sent and when its answer runs
};
