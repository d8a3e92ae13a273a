#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/client/CompletionQueue.h"
#include "backend/protocol/AccountInfo.h"
#include "backend/protocol/ApiError.h"
#include "backend/protocol/DataRecord.h"
#include "backend/protocol/LeaderboardResult.h"
#include "backend/protocol/SignInResult.h"

namespace backend::client {

using protocol::ApiError;

template <class T>
using OnSuccess = std::function<void(const T&)>;
using OnDone = std::function<void()>;
using OnError = std::function<void(const ApiError&)>;

struct ClientOptions {
  std::string baseUrl = "http://127.0.0.1:8080";  // scheme, host and port of the backend
  double timeoutSeconds = 10.0;                     // connect, send and receive, each
  size_t maxAnswerBytes = size_t{8} << 20;          // a larger answer is an error, not a huge allocation
  int workers = 2;                                  // requests in flight at once
};

// Identity data of the Game-Center-style sign-in; salt and signature as Base64 text, timestamp as decimal text.
struct GameCenterIdentity {
  std::string playerId;
  std::string publicKeyUrl;
  std::string salt;
  std::string signature;
  std::string timestamp;
};

struct ScriptResult {
  std::optional<nlohmann::json> result;
  std::vector<std::string> logs;
};

// The game's backend client: every call is asynchronous, runs on a worker thread, and its success or error
// callback is posted to the completion queue that the game drains on its main thread. A failure of transport
// (refused connection, closed connection, time-out, oversized or unreadable answer) is an error with HTTP status
// 0. The session ticket of the last sign-in is sent with every later call and is never logged.
class BackendClient {
 public:
  BackendClient(ClientOptions options, std::shared_ptr<CompletionQueue> completions);
  ~BackendClient();
  BackendClient(const BackendClient&) = delete;
  BackendClient& operator=(const BackendClient&) = delete;

  // ---- sign-in (a success keeps the ticket for later calls)
  void LoginWithAndroidDeviceID(const std::string& deviceId, bool createAccount,
                                OnSuccess<protocol::SignInResult> onSuccess, OnError onError);
  void LoginWithIOSDeviceID(const std::string& deviceId, bool createAccount,
                            OnSuccess<protocol::SignInResult> onSuccess, OnError onError);
  void LoginWithCustomID(const std::string& customId, bool createAccount,
                         OnSuccess<protocol::SignInResult> onSuccess, OnError onError);
  void LoginWithGoogleAccount(const std::string& serverAuthCode, bool createAccount,
                              OnSuccess<protocol::SignInResult> onSuccess, OnError onError);
  void LoginWithGameCenter(const GameCenterIdentity& identity, bool createAccount,
                           OnSuccess<protocol::SignInResult> onSuccess, OnError onError);

  // ---- linking
  void LinkAndroidDeviceID(const std::string& deviceId, bool forceLink, OnDone onSuccess, OnError onError);
  void LinkIOSDeviceID(const std::string& deviceId, bool forceLink, OnDone onSuccess, OnError onError);
  void LinkGoogleAccount(const std::string& serverAuthCode, bool forceLink, OnDone onSuccess, OnError onError);
  void LinkGameCenterAccount(const GameCenterIdentity& identity, bool forceLink, OnDone onSuccess, OnError onError);

  // ---- account and data
  void GetAccountInfo(OnSuccess<protocol::AccountInfo> onSuccess, OnError onError);
  void UpdateUserTitleDisplayName(const std::string& displayName, OnSuccess<std::string> onSuccess, OnError onError);
  void GetUserData(const std::vector<std::string>& keys, OnSuccess<protocol::DataMap> onSuccess, OnError onError);
  void UpdateUserData(const std::map<std::string, std::string>& set, const std::vector<std::string>& remove,
                      OnDone onSuccess, OnError onError);
  void GetUserReadOnlyData(const std::vector<std::string>& keys, OnSuccess<protocol::DataMap> onSuccess,
                           OnError onError);
  void GetLeaderboard(const std::string& statistic, int start, int max, std::optional<int> version,
                      OnSuccess<protocol::LeaderboardResult> onSuccess, OnError onError);

  // ---- server functions
  void ExecuteFunction(const std::string& name, const nlohmann::json& args,
                       OnSuccess<std::optional<nlohmann::json>> onSuccess, OnError onError);
  void ExecuteCloudScript(const std::string& name, const nlohmann::json& args, OnSuccess<ScriptResult> onSuccess,
                          OnError onError);

  [[nodiscard]] bool IsSignedIn() const;
  [[nodiscard]] std::string PlayerId() const;
  // Forgets the ticket and the player: later calls go out unauthenticated until the next sign-in.
  void ForgetAllCredentials();

 private:
  using Answer = std::function<void(const nlohmann::json&)>;
  struct Job {
    std::string path;
    nlohmann::json body;
    bool authenticated;
    Answer onAnswer;  // runs on the main thread
    OnError onError;  // runs on the main thread
  };

  void Post(const std::string& path, nlohmann::json body, bool authenticated, Answer onAnswer, OnError onError);
  void SignIn(const std::string& path, nlohmann::json body, OnSuccess<protocol::SignInResult> onSuccess,
              OnError onError);
  void Link(nlohmann::json body, const std::string& path, OnDone onSuccess, OnError onError);
  void WorkerLoop();
  void Execute(Job& job);

  ClientOptions m_Options;
  std::shared_ptr<CompletionQueue> m_Completions;

  mutable std::mutex m_Mutex;  // guards the ticket, the player id and the job queue
  std::condition_variable m_Wake;
  std::deque<Job> m_Jobs;
  bool m_Stopping = false;
  std::string m_Ticket;
  std::string m_PlayerId;
  uint64_t m_SessionGeneration = 0;  // a sign-in answer from before a ForgetAllCredentials is not kept
  std::vector<std::thread> m_Workers;
  // Completions that outlive the client see this turn false and leave its state alone.
  std::shared_ptr<std::atomic<bool>> m_Alive = std::make_shared<std::atomic<bool>>(true);
};

}  // namespace backend::client
