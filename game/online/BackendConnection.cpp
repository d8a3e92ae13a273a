/*
 * Opens the world's backend client on first use and carries its answers back to the main thread.
 * Client, BaseUrl, ProbeUrl and Track go through Open, which reads the configuration once. Answers
 * wait in the completion queue until OnFrame or a direct Drain runs them, and Begin and Ended
 * count the calls between sending and answering. In lockstep mode OnFrame uses that count, with
 * the tracked downloads, to hold the frame until replies are in or time runs out.
 */
#include "game/online/BackendConnection.h"

#include "backend/client/BackendClient.h"
#include "backend/client/CompletionQueue.h"
#include "engine/core/World.h"
#include "engine/platform/WebRequest.h"

#include <chrono>
#include <thread>

BackendConnection& BackendConnection::Of(engine::World& world) {
  BackendConnection& connection = world.Static<BackendConnection>();
  // Open returns without doing anything while this is null, so the world is stored before anyone
  // gets the connection.
  connection.m_World = &world;
  return connection;
}

BackendConnection& BackendConnection::Current() { return Of(engine::World::Require()); }

BackendConnection::BackendConnection() = default;

BackendConnection::~BackendConnection() {
  // The client joins its workers first, so nothing posts into the queue once it is gone.
  m_Client.reset();
  if (m_Completions) m_Completions->Clear();
}

void BackendConnection::Open() {
  if (m_Opened || m_World == nullptr) return;
  // Set even if no address is configured, so a world without a backend reads the setting once and
  // keeps a null client.
  m_Opened = true;
  m_BaseUrl = m_World->App().Config("backend_url");
  if (m_BaseUrl.empty()) return;
  backend::client::ClientOptions options;
  options.baseUrl = m_BaseUrl;
  m_Completions = std::make_shared<backend::client::CompletionQueue>();
  m_Client = std::make_unique<backend::client::BackendClient>(options, m_Completions);
  m_Lockstep = m_World->App().Config("backend_lockstep") == "1";
  m_FrameHook = m_World->AddFrameHook([this] { OnFrame(); });
}

void BackendConnection::OnFrame() {
  Drain();
  if (!m_Lockstep) return;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  const auto waiting = [this] {
    std::erase_if(m_Downloads, [](const auto& request) { return request->isDone(); });
    return m_InFlight > 0 || !m_Downloads.empty();
  };
  // Drain must run inside the loop: the count falls only when an Ended wrapper runs. An answer may
  // send a further call, which is then waited for as well, up to the 15 seconds.
  while (waiting() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    Drain();
  }
}

void BackendConnection::Track(std::shared_ptr<engine::WebRequest> request) {
  Open();
  if (m_Lockstep) m_Downloads.push_back(std::move(request));
}

backend::client::BackendClient* BackendConnection::Client() {
  Open();
  return m_Client.get();
}

bool BackendConnection::HasBackend() { return Client() != nullptr; }

const std::string& BackendConnection::BaseUrl() {
  Open();
  return m_BaseUrl;
}

std::string BackendConnection::ProbeUrl() {
  Open();
  const std::string configured = m_World != nullptr ? m_World->App().Config("backend_probe_url") : "";
  if (!configured.empty()) return configured;
  return m_BaseUrl.empty() ? "" : m_BaseUrl + "/healthz";
}

size_t BackendConnection::Drain() { return m_Completions ? m_Completions->Drain() : 0; }

BackendError BackendConnection::ToBackendError(const std::exception& error) {
  BackendError out;
  if (const auto* api = dynamic_cast<const backend::protocol::ApiError*>(&error)) {
    out.m_HttpCode = api->HttpStatus();
    out.m_ErrorCode = api->Code();
    out.m_ErrorName = api->Name();
    out.m_ErrorMessage = api->Message();
    out.m_Report = api->Report();
  } else {
    out.m_ErrorMessage = error.what();
    out.m_Report = error.what();
  }
  return out;
}

void BackendConnection::ExecuteFunction(const std::string& name, const nlohmann::json& args, OnResult onResult,
                                        OnFailure onError) {
  backend::client::BackendClient* client = Client();
  // Without a backend neither callback runs, so a caller cannot wait on one.
  if (client == nullptr) return;
  Begin();
  client->ExecuteFunction(
      name, args,
      Ended([onResult = std::move(onResult)](const std::optional<nlohmann::json>& result) {
        if (!onResult) return;
        if (!result.has_value() || result->is_null()) {
          onResult(std::nullopt);
        } else if (result->is_string()) {
          // A string result is passed on without its JSON quotes, so "1.5" arrives as 1.5; numbers
          // and objects arrive as their JSON text.
          onResult(result->get<std::string>());
        } else {
          onResult(result->dump());
        }
      }),
      Ended([onError = std::move(onError)](const backend::protocol::ApiError& error) {
        if (onError) onError(ToBackendError(error));
      }));
}
