/*
 * Turns each API call into a JSON POST made on a worker thread and hands the outcome to the
 * completion queue. The public calls build a body and go through Post, directly or by way of
 * SignIn or Link; WorkerLoop takes jobs in order and Execute does the HTTP exchange. Callbacks run
 * when the queue is drained, never on the worker. A sign-in stores its ticket in that same
 * completion, so calls that need the ticket should wait for the sign-in's success callback. One
 * mutex covers the queue, ticket, player id and session generation.
 */
#include "backend/client/BackendClient.h"

#include <utility>

#include <httplib.h>

#include "backend/protocol/Routes.h"

namespace backend::client {

namespace r = protocol::routes;

namespace {

// HTTP status 0 tells callers that no complete answer was received, as opposed to an error the
// backend reported.
ApiError TransportError(const std::string& name, const std::string& message) {
  return ApiError(0, 0, name, message);
}

// Any failed read or write counts as a timeout, also when the connection broke early. Canceled is
// what a content receiver causes by returning false, which Execute's receiver does only for an
// oversized answer.
std::string TransportName(httplib::Error error) {
  switch (error) {
    case httplib::Error::ConnectionTimeout:
    case httplib::Error::Read:
    case httplib::Error::Write:
      return "Timeout";
    case httplib::Error::Canceled:
      return "AnswerTooLarge";
    default:
      return "ConnectionFailed";
  }
}

nlohmann::json KeysBody(const std::vector<std::string>& keys) { return {{"keys", keys}}; }

}  // namespace

// At least one worker is started, even for 0 or a negative setting, since queued jobs would
// otherwise never run. The threads start in the body, when all members they use have been
// constructed.
BackendClient::BackendClient(ClientOptions options, std::shared_ptr<CompletionQueue> completions)
    : m_Options(std::move(options)), m_Completions(std::move(completions)) {
  const int workers = m_Options.workers < 1 ? 1 : m_Options.workers;
  for (int i = 0; i < workers; ++i) m_Workers.emplace_back([this] { WorkerLoop(); });
}

// Jobs still queued are dropped without either callback. A request already under way is waited
// for, so this can block for as long as its timeouts allow, and its completion is still posted.
// m_Alive turns false first, so a sign-in completion drained later doesn't touch the dead client;
// that requires destruction and draining not to overlap, as when both happen on the main thread.
BackendClient::~BackendClient() {
  m_Alive->store(false);
  {
    const std::lock_guard lock(m_Mutex);
    m_Stopping = true;
    m_Jobs.clear();
  }
  m_Wake.notify_all();
  for (auto& worker : m_Workers) worker.join();
}

// True means only that a ticket is held. An error answer doesn't clear it, even if the backend
// refused the ticket.
bool BackendClient::IsSignedIn() const {
  const std::lock_guard lock(m_Mutex);
  return !m_Ticket.empty();
}

std::string BackendClient::PlayerId() const {
  const std::lock_guard lock(m_Mutex);
  return m_PlayerId;
}

void BackendClient::ForgetAllCredentials() {
  const std::lock_guard lock(m_Mutex);
  m_Ticket.clear();
  m_PlayerId.clear();
  // Outdates sign-ins still in progress: one begun at generation 3 finds 4 when its answer
  // arrives, and its ticket isn't stored.
  ++m_SessionGeneration;
}

// Returns at once. Jobs start in the order posted, but with several workers a later one may finish
// first, so callers that need an order must chain their calls in the callbacks.
void BackendClient::Post(const std::string& path, nlohmann::json body, bool authenticated, Answer onAnswer,
                         OnError onError) {
  {
    const std::lock_guard lock(m_Mutex);
    if (m_Stopping) return;
    m_Jobs.push_back(Job{path, std::move(body), authenticated, std::move(onAnswer), std::move(onError)});
  }
  m_Wake.notify_one();
}

void BackendClient::WorkerLoop() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(m_Mutex);
      // The predicate covers spurious wake-ups and jobs posted while no worker was waiting.
      m_Wake.wait(lock, [this] { return m_Stopping || !m_Jobs.empty(); });
      if (m_Stopping) return;
      job = std::move(m_Jobs.front());
      m_Jobs.pop_front();
    }
    // Runs without the lock, so other workers and callers of Post aren't held up during the
    // request.
    Execute(job);
  }
}

void BackendClient::Execute(Job& job) {
  // One connection per request keeps workers independent; the backend is on loopback or a near host.
  httplib::Client http(m_Options.baseUrl);
  // httplib takes whole seconds and microseconds apart: 2.5 becomes 2 and 500000. The limit
  // applies to each phase, so a whole call can last longer than timeoutSeconds.
  const auto seconds = static_cast<time_t>(m_Options.timeoutSeconds);
  const auto micros = static_cast<time_t>((m_Options.timeoutSeconds - static_cast<double>(seconds)) * 1e6);
  http.set_connection_timeout(seconds, micros);
  http.set_read_timeout(seconds, micros);
  http.set_write_timeout(seconds, micros);

  httplib::Request request;
  request.method = "POST";
  request.path = job.path;
  request.body = job.body.dump();
  request.set_header("Content-Type", "application/json");
  // The ticket is read when the job is sent, not when it was posted, so a queued job uses the
  // newest one. With none held it goes out without the header and the backend decides.
  if (job.authenticated) {
    const std::lock_guard lock(m_Mutex);
    if (!m_Ticket.empty()) request.set_header("Authorization", "Bearer " + m_Ticket);
  }
  std::string received;
  bool tooLarge = false;
  request.content_receiver = [&](const char* data, size_t length, uint64_t, uint64_t) {
    // Tested before appending, so the buffer never passes the bound. With the default of 8388608
    // bytes, 8388000 received and a piece of 1000 would make 8389000, and the transfer is
    // cancelled.
    if (received.size() + length > m_Options.maxAnswerBytes) {
      tooLarge = true;
      return false;
    }
    received.append(data, length);
    return true;
  };

  const httplib::Result result = http.send(request);
  std::function<void()> completion;
  if (!result) {
    // The flag is asked first because httplib knows only that the transfer was cancelled, not why.
    const ApiError error = tooLarge ? TransportError("AnswerTooLarge", "the answer exceeds the client's bound")
                                    : TransportError(TransportName(result.error()), httplib::to_string(result.error()));
    completion = [onError = std::move(job.onError), error] {
      if (onError) onError(error);
    };
  } else {
    const int status = result->status;
    // With exceptions off, bad JSON gives a discarded value. An empty body counts as bad JSON too,
    // so even a success needs a JSON answer.
    nlohmann::json answer = nlohmann::json::parse(received, nullptr, false);
    // Only 200 is a success; a 201 or 204 goes to onError.
    if (status == 200 && !answer.is_discarded()) {
      completion = [onAnswer = std::move(job.onAnswer), onError = job.onError, answer = std::move(answer)] {
        // The conversion to result types happens inside onAnswer, so JSON of the wrong shape
        // throws here and becomes an error with status 200 instead of escaping into the code that
        // drains the queue. A JSON exception from the caller's own callback is caught as well.
        try {
          onAnswer(answer);
        } catch (const nlohmann::json::exception& e) {
          if (onError) onError(ApiError(200, 0, "UnreadableAnswer", e.what()));
        }
      };
    } else {
      // An unreadable answer keeps its HTTP status: an HTML page sent with 502 is reported as 502
      // UnreadableAnswer.
      const ApiError error = answer.is_discarded()
                                 ? ApiError(status, 0, "UnreadableAnswer", "the answer is not JSON")
                                 : ApiError::FromJson(status, answer);
      completion = [onError = std::move(job.onError), error] {
        if (onError) onError(error);
      };
    }
  }
  m_Completions->Post(std::move(completion));
}

void BackendClient::SignIn(const std::string& path, nlohmann::json body, OnSuccess<protocol::SignInResult> onSuccess,
                           OnError onError) {
  uint64_t generation = 0;
  {
    const std::lock_guard lock(m_Mutex);
    // Noted before the request is queued, so a ForgetAllCredentials at any later moment is noticed
    // when the answer is handled.
    generation = m_SessionGeneration;
  }
  // Sent without authentication, so a ticket from an earlier session doesn't go along with a new
  // sign-in.
  Post(path, std::move(body), false,
       [this, alive = m_Alive, generation, onSuccess = std::move(onSuccess)](const nlohmann::json& answer) {
         // Converted before anything is stored: a malformed answer throws, goes to onError and
         // leaves the current session as it was.
         const auto result = answer.get<protocol::SignInResult>();
         if (!alive->load()) return;
         {
           const std::lock_guard lock(m_Mutex);
           // A stale answer isn't stored, yet onSuccess below still receives it.
           if (generation == m_SessionGeneration) {
             m_Ticket = result.sessionTicket;
             m_PlayerId = result.playerId;
           }
         }
         // Called with the mutex released, since the callback may well use the client again:
         // IsSignedIn or Post would deadlock on it.
         if (onSuccess) onSuccess(result);
       },
       std::move(onError));
}

void BackendClient::LoginWithAndroidDeviceID(const std::string& deviceId, bool createAccount,
                                             OnSuccess<protocol::SignInResult> onSuccess, OnError onError) {
  SignIn(r::kAuthDevice, {{"platform", "android"}, {"deviceId", deviceId}, {"createAccount", createAccount}},
         std::move(onSuccess), std::move(onError));
}

void BackendClient::LoginWithIOSDeviceID(const std::string& deviceId, bool createAccount,
                                         OnSuccess<protocol::SignInResult> onSuccess, OnError onError) {
  SignIn(r::kAuthDevice, {{"platform", "ios"}, {"deviceId", deviceId}, {"createAccount", createAccount}},
         std::move(onSuccess), std::move(onError));
}

void BackendClient::LoginWithCustomID(const std::string& customId, bool createAccount,
                                      OnSuccess<protocol::SignInResult> onSuccess, OnError onError) {
  SignIn(r::kAuthCustom, {{"customId", customId}, {"createAccount", createAccount}}, std::move(onSuccess),
         std::move(onError));
}

void BackendClient::LoginWithGoogleAccount(const std::string& serverAuthCode, bool createAccount,
                                           OnSuccess<protocol::SignInResult> onSuccess, OnError onError) {
  SignIn(r::kAuthGameService,
         {{"provider", "google"}, {"serverAuthCode", serverAuthCode}, {"createAccount", createAccount}},
         std::move(onSuccess), std::move(onError));
}

namespace {

// Holds only what sign-in and linking have in common; each caller adds its own flag, createAccount
// or forceLink.
nlohmann::json GameCenterBody(const GameCenterIdentity& id) {
  return {{"provider", "gamecenter"}, {"playerId", id.playerId}, {"publicKeyUrl", id.publicKeyUrl},
          {"salt", id.salt},          {"signature", id.signature}, {"timestamp", id.timestamp}};
}

}  // namespace

void BackendClient::LoginWithGameCenter(const GameCenterIdentity& identity, bool createAccount,
                                        OnSuccess<protocol::SignInResult> onSuccess, OnError onError) {
  nlohmann::json body = GameCenterBody(identity);
  body["createAccount"] = createAccount;
  SignIn(r::kAuthGameService, std::move(body), std::move(onSuccess), std::move(onError));
}

// Needs a signed-in player, so it asks for the ticket to be sent. The content of the answer is
// ignored: any JSON with status 200 means success.
void BackendClient::Link(nlohmann::json body, const std::string& path, OnDone onSuccess, OnError onError) {
  Post(path, std::move(body), true,
       [onSuccess = std::move(onSuccess)](const nlohmann::json&) {
         if (onSuccess) onSuccess();
       },
       std::move(onError));
}

void BackendClient::LinkAndroidDeviceID(const std::string& deviceId, bool forceLink, OnDone onSuccess,
                                        OnError onError) {
  Link({{"platform", "android"}, {"deviceId", deviceId}, {"forceLink", forceLink}}, r::kLinkDevice,
       std::move(onSuccess), std::move(onError));
}

void BackendClient::LinkIOSDeviceID(const std::string& deviceId, bool forceLink, OnDone onSuccess, OnError onError) {
  Link({{"platform", "ios"}, {"deviceId", deviceId}, {"forceLink", forceLink}}, r::kLinkDevice, std::move(onSuccess),
       std::move(onError));
}

void BackendClient::LinkGoogleAccount(const std::string& serverAuthCode, bool forceLink, OnDone onSuccess,
                                      OnError onError) {
  Link({{"provider", "google"}, {"serverAuthCode", serverAuthCode}, {"forceLink", forceLink}}, r::kLinkGameService,
       std::move(onSuccess), std::move(onError));
}

void BackendClient::LinkGameCenterAccount(const GameCenterIdentity& identity, bool forceLink, OnDone onSuccess,
                                          OnError onError) {
  nlohmann::json body = GameCenterBody(identity);
  body["forceLink"] = forceLink;
  Link(std::move(body), r::kLinkGameService, std::move(onSuccess), std::move(onError));
}

void BackendClient::GetAccountInfo(OnSuccess<protocol::AccountInfo> onSuccess, OnError onError) {
  // An explicit empty object, because a default-constructed json value would be sent as null.
  Post(r::kAccountInfo, nlohmann::json::object(), true,
       [onSuccess = std::move(onSuccess)](const nlohmann::json& answer) {
         if (onSuccess) onSuccess(answer.get<protocol::AccountInfo>());
       },
       std::move(onError));
}

void BackendClient::UpdateUserTitleDisplayName(const std::string& displayName, OnSuccess<std::string> onSuccess,
                                               OnError onError) {
  Post(r::kAccountDisplayName, {{"displayName", displayName}}, true,
       [onSuccess = std::move(onSuccess)](const nlohmann::json& answer) {
         // Passes on the name in the answer, not the one requested. If the field is missing, at()
         // throws and the caller gets UnreadableAnswer.
         if (onSuccess) onSuccess(answer.at("displayName").get<std::string>());
       },
       std::move(onError));
}

void BackendClient::GetUserData(const std::vector<std::string>& keys, OnSuccess<protocol::DataMap> onSuccess,
                                OnError onError) {
  Post(r::kDataGet, KeysBody(keys), true,
       [onSuccess = std::move(onSuccess)](const nlohmann::json& answer) {
         // The data field is required, and its absence ends in onError. Without a success callback
         // the answer's shape isn't looked at.
         if (onSuccess) onSuccess(answer.at("data").get<protocol::DataMap>());
       },
       std::move(onError));
}

void BackendClient::UpdateUserData(const std::map<std::string, std::string>& set,
                                   const std::vector<std::string>& remove, OnDone onSuccess, OnError onError) {
  // Both fields are sent even when empty, so one request can set some keys and remove others.
  Post(r::kDataUpdate, {{"set", set}, {"remove", remove}}, true,
       [onSuccess = std::move(onSuccess)](const nlohmann::json&) {
         if (onSuccess) onSuccess();
       },
       std::move(onError));
}

void BackendClient::GetUserReadOnlyData(const std::vector<std::string>& keys, OnSuccess<protocol::DataMap> onSuccess,
                                        OnError onError) {
  Post(r::kReadOnlyDataGet, KeysBody(keys), true,
       [onSuccess = std::move(onSuccess)](const nlohmann::json& answer) {
         if (onSuccess) onSuccess(answer.at("data").get<protocol::DataMap>());
       },
       std::move(onError));
}

void BackendClient::GetLeaderboard(const std::string& statistic, int start, int max, std::optional<int> version,
                                   OnSuccess<protocol::LeaderboardResult> onSuccess, OnError onError) {
  nlohmann::json body = {{"statistic", statistic}, {"start", start}, {"max", max}};
  // Left out when the caller names no version, so the choice is the backend's.
  if (version) body["version"] = *version;
  Post(r::kLeaderboardGet, std::move(body), true,
       [onSuccess = std::move(onSuccess)](const nlohmann::json& answer) {
         if (onSuccess) onSuccess(answer.get<protocol::LeaderboardResult>());
       },
       std::move(onError));
}

void BackendClient::ExecuteFunction(const std::string& name, const nlohmann::json& args,
                                    OnSuccess<std::optional<nlohmann::json>> onSuccess, OnError onError) {
  Post(r::kFunctionsExecute, {{"name", name}, {"args", args}}, true,
       [onSuccess = std::move(onSuccess)](const nlohmann::json& answer) {
         std::optional<nlohmann::json> result;
         // A missing result gives an empty optional, while a result of null gives an optional
         // holding JSON null; callers can tell the two apart.
         if (answer.contains("result")) result = answer.at("result");
         if (onSuccess) onSuccess(result);
       },
       std::move(onError));
}

void BackendClient::ExecuteCloudScript(const std::string& name, const nlohmann::json& args,
                                       OnSuccess<ScriptResult> onSuccess, OnError onError) {
  Post(r::kScriptsExecute, {{"name", name}, {"args", args}}, true,
       [onSuccess = std::move(onSuccess)](const nlohmann::json& answer) {
         ScriptResult script;
         if (answer.contains("result")) script.result = answer.at("result");
         // Missing logs leave an empty list, but logs that aren't an array of strings throw and
         // turn the whole call into an error.
         if (answer.contains("logs")) script.logs = answer.at("logs").get<std::vector<std::string>>();
         if (onSuccess) onSuccess(script);
       },
       std::move(onError));
}

}  // namespace backend::client
