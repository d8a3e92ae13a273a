// Sign-in, the reads that follow it, loading completion, linking, logout and the connectivity probe.

#include "game/online/BackendLogin.h"

#include <algorithm>

#include "backend/client/BackendClient.h"
#include "backend/protocol/IsoTime.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DeviceId.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/WebRequest.h"
#include "engine/ui/Text.h"
#include "game/core/CEventManager.h"
#include "game/core/CGameManager.h"
#include "game/core/GameInstance.h"
#include "game/online/BackendConnection.h"
#include "game/online/InstallationIds.h"
#include "game/online/ServerText.h"
#include "game/player/CPlayerData.h"
#include "game/player/CloudSaveData.h"
#include "game/services/GameServiceManager.h"

namespace {

constexpr float kFirstDeviceRetrySeconds = 1.0f;
constexpr float kMaxDeviceRetrySeconds = 30.0f;
constexpr double kProbeTimeoutSeconds = 10.0;
// The reload follows a restart after 1 s; a restart whose reload never comes reads again after this.
constexpr float kReloadFallbackSeconds = 3.0f;

backend::client::BackendClient* Client() { return BackendConnection::Current().Client(); }

engine::RuntimePlatform Platform() { return engine::World::Require().App().platform; }

BackendSignInResult ToResult(const backend::protocol::SignInResult& result) {
  return BackendSignInResult{result.playerId, result.newlyCreated};
}

backend::client::GameCenterIdentity ToIdentity(const std::string& playerId,
                                               const engine::GameServiceCredentials& credentials) {
  backend::client::GameCenterIdentity identity;
  identity.playerId = playerId;
  identity.publicKeyUrl = credentials.publicKeyUrl;
  identity.salt = InstallationIds::Base64(credentials.salt);
  identity.signature = InstallationIds::Base64(credentials.signature);
  identity.timestamp = std::to_string(credentials.timestampMs);
  return identity;
}

}  // namespace

// One set of flags per world, not per component: it outlives a scene's objects, so RestartGame has
// to clear the loading flags by hand.
BackendLogin::Statics& BackendLogin::S() { return engine::WorldStatic<Statics>(); }

bool BackendLogin::PlayerLoginIsValid() {
  // An empty id counts as signed out just like a missing one; logging out stores an empty string.
  const auto& id = S().m_PlayerBackendID;
  return id.has_value() && !id->empty();
}

std::string BackendLogin::PlayerBackendID() { return S().m_PlayerBackendID.value_or(""); }

void BackendLogin::Awake() {
  Statics& s = S();
  // A second copy destroys itself and leaves before m_IsInstance is set. OnEnable, OnDisable and
  // Update test that flag, so the copy adds no listeners and runs no updates.
  if (s.m_Instance != nullptr && s.m_Instance != this) {
    gameObject().Destroy();
    return;
  }
  s.m_Instance = this;
  m_IsInstance = true;
  world().DontDestroyOnLoad(gameObject());
  // A world with no backend configured plays offline from the start.
  if (!BackendConnection::Current().HasBackend()) m_OfflineMode = true;
  const engine::AppSettings& app = world().App();
  if (m_CustomLoginID.empty()) m_CustomLoginID = InstallationIds::CustomLoginId(app.Config("backend_custom_id"));
  if (m_SaveUUID.empty()) m_SaveUUID = InstallationIds::SavedUuid();
}

void BackendLogin::OnDestroy() {
  // Only the registered component clears the pointer; a duplicate being destroyed must leave the
  // survivor reachable.
  if (m_IsInstance) S().m_Instance = nullptr;
  CSingleton<BackendLogin>::OnDestroy();
}

void BackendLogin::OnEnable() {
  if (!m_IsInstance) return;
  CEventManager::AddListener(this, &BackendLogin::OnGameDataFinishLoaded);
  CEventManager::AddListener(this, &BackendLogin::OnReconnectLogin);
}

void BackendLogin::OnDisable() {
  if (!m_IsInstance) return;
  CEventManager::RemoveListener(this, &BackendLogin::OnGameDataFinishLoaded);
  CEventManager::RemoveListener(this, &BackendLogin::OnReconnectLogin);
}

// ---- sign-in

void BackendLogin::StartLogin(bool createAccount) {
  if (PlayerLoginIsValid()) return;
  // Offline there is nothing to read, so loading is declared complete right away, without the
  // conditions EvaluateLoading counts.
  if (m_OfflineMode) {
    GameInstance::S().m_CanStartLoadingScreen = true;
    S().m_FinishedAllDataLoading = true;
    CEventManager::Queue<CServerEvent_FinishBackendDataLoading>();
    return;
  }
  Login(createAccount);
}

// Sends one sign-in by the id that suits the platform; the outcome arrives later in one of the two
// handlers. createAccount is captured by the error handler so that it can tell a first refusal
// from one that already allowed creation.
void BackendLogin::Login(bool createAccount) {
  backend::client::BackendClient* client = Client();
  if (client == nullptr) return;
  BackendConnection& connection = BackendConnection::Current();
  auto onError = [this, createAccount](const backend::protocol::ApiError& apiError) {
    const BackendError error = BackendConnection::ToBackendError(apiError);
    switch (Platform()) {
      case engine::RuntimePlatform::Android:
        if (error.m_HttpCode == 400) CEventManager::Queue<CServerEvent_LoginFailed>(error);
        engine::Log().warn("Something went wrong with your android API call.  :(");
        engine::Log().warn("{}", error.m_Report);
        // An unknown device is created at once; a server that is down is asked again with a growing pause.
        if (error.m_HttpCode == 400 && !createAccount) Login(true);
        else RetryDeviceSignIn();
        break;
      case engine::RuntimePlatform::IPhonePlayer:
        // The same rule as on Android: the first 400 leads straight to creating the account, while
        // a 400 with creation allowed, or another error, waits for the timed retry.
        if (error.m_HttpCode == 400 && !createAccount) Login(true);
        else RetryDeviceSignIn();
        // With true, OnReconnectLogin returns without signing in, so this event does not start a
        // second login beside the retry.
        CEventManager::Queue<CServerEvent_ReconnectLogin>(true);
        break;
      case engine::RuntimePlatform::Desktop:
        // On a desktop the first failure, whatever its code, is followed by one attempt that may
        // create the account. If that one fails with 400, the failure is announced and the counter
        // goes back to 0, so the next login has its retry again.
        if (m_LoginFailTryAgainAmount <= 0) {
          ++m_LoginFailTryAgainAmount;
          engine::Log().info("Retry Login");
          Login(true);
        } else if (error.m_HttpCode == 400) {
          m_LoginFailTryAgainAmount = 0;
          CEventManager::Queue<CServerEvent_LoginFailed>(error);
        }
        break;
    }
  };
  auto onSuccess = [this](const backend::protocol::SignInResult& result) {
    // A success ends the growing pause, so a later outage starts again at one second.
    m_DeviceRetryDelay = 0.0f;
    m_LoginFailTryAgainAmount = 0;
    if (Platform() == engine::RuntimePlatform::Desktop) {
      SignInSucceeded(ToResult(result));
      engine::Prefs::Current().SetInt("SignInMethod", 2);
      return;
    }
    // m_HasLogin has to be read before SignInSucceeded, which sets it through LoginSuccessAll.
    // Value 1 is therefore written only while no login has been recorded yet; 2 stands for the
    // desktop id and 0 for the game service.
    if (!S().m_HasLogin) engine::Prefs::Current().SetInt("SignInMethod", 1);
    SignInSucceeded(ToResult(result));
  };
  // Counted once per request: either handler's Ended wrapper takes it off again, so each path
  // below must send exactly one call.
  connection.Begin();
  switch (Platform()) {
    case engine::RuntimePlatform::Android:
      client->LoginWithAndroidDeviceID(engine::DeviceId::Get(), createAccount, connection.Ended(onSuccess),
                                       connection.Ended(onError));
      break;
    case engine::RuntimePlatform::IPhonePlayer:
      client->LoginWithIOSDeviceID(m_SaveUUID, createAccount, connection.Ended(onSuccess), connection.Ended(onError));
      break;
    case engine::RuntimePlatform::Desktop:
      client->LoginWithCustomID(m_CustomLoginID, createAccount, connection.Ended(onSuccess), connection.Ended(onError));
      break;
  }
}

void BackendLogin::RetryDeviceSignIn() {
  // One timer at a time; further failures while it runs neither add another nor lengthen the
  // pause.
  if (m_DeviceRetryPending) return;
  // The pause doubles up to the limit: 1, 2, 4, 8, 16, then 30 seconds, since 32 is over it.
  m_DeviceRetryDelay = m_DeviceRetryDelay <= 0.0f ? kFirstDeviceRetrySeconds
                                                  : std::min(m_DeviceRetryDelay * 2.0f, kMaxDeviceRetrySeconds);
  m_DeviceRetryPending = true;
  After(m_DeviceRetryDelay, [this] {
    m_DeviceRetryPending = false;
    // Another path, such as the game service, may have signed in during the pause.
    if (!PlayerLoginIsValid()) Login(true);
  });
}

void BackendLogin::SignInSucceeded(const BackendSignInResult& result) {
  CEventManager::Queue<CServerEvent_LoginSuccess>(result);
  // Must come before LoginSuccessAll: GetAccountInfo and CheckGameVersion return at once while no
  // valid id is stored.
  S().m_PlayerBackendID = result.m_PlayerId;
  engine::Log().info("Signed in as {}{}", result.m_PlayerId, result.m_NewlyCreated ? " (new account)" : "");
  LoginSuccessAll();
}

void BackendLogin::GameServiceSignInSuccess(const std::string& serverAuthCode,
                                            const engine::GameServiceCredentials& serverCredentials) {
  S().m_SignedInGameService = true;
  if (PlayerLoginIsValid() || !m_OfflineMode) {
    LoginWithGameService(serverAuthCode, serverCredentials);
    return;
  }
  GameInstance::S().m_CanStartLoadingScreen = true;
  S().m_FinishedAllDataLoading = true;
  CEventManager::Queue<CServerEvent_FinishBackendDataLoading>();
}

void BackendLogin::GameServiceSignInFailed() {
  S().m_SignedInGameService = false;
  StartLogin(false);
}

void BackendLogin::LoginWithGameService(const std::string& serverAuthCode,
                                        const engine::GameServiceCredentials& credentials) {
  backend::client::BackendClient* client = Client();
  if (client == nullptr) return;
  // Signing in over an existing login means changing accounts, so the flag asks the success
  // handler for a restart instead of carrying on with the data already loaded.
  if (PlayerLoginIsValid()) S().m_RestartGameAfterSignIn = true;
  BackendConnection& connection = BackendConnection::Current();
  auto onSuccess = [this](const backend::protocol::SignInResult& result) {
    engine::Prefs::Current().SetInt("SignInMethod", 0);
    Statics& s = S();
    if (s.m_RestartGameAfterSignIn) {
      // The id just received is not kept. Clearing the old one leaves the game signed out, so it
      // has to sign in again after the restart rather than go on as the previous player.
      s.m_PlayerBackendID = "";
      s.m_RestartGameAfterSignIn = false;
      CGameManager::RestartGame();
      return;
    }
    SignInSucceeded(ToResult(result));
  };
  auto onError = [this](const backend::protocol::ApiError& error) {
    engine::Log().warn("Opps Something went wrong: {}", error.Report());
    // Left set, it would make a later game service login restart the game even with nobody signed
    // in.
    S().m_RestartGameAfterSignIn = false;
    Login(false);
  };
  connection.Begin();
  switch (Platform()) {
    case engine::RuntimePlatform::Android:
      client->LoginWithGoogleAccount(serverAuthCode, false, connection.Ended(onSuccess), connection.Ended(onError));
      break;
    case engine::RuntimePlatform::IPhonePlayer:
      client->LoginWithGameCenter(ToIdentity(serverAuthCode, credentials), false, connection.Ended(onSuccess),
                                  connection.Ended(onError));
      break;
    case engine::RuntimePlatform::Desktop:
      // The desktop uses its custom id here and may create the account; the other two platforms
      // pass false and fall back to Login(false) if refused.
      client->LoginWithCustomID(m_CustomLoginID, true, connection.Ended(onSuccess), connection.Ended(onError));
      break;
  }
}

// ---- after sign-in

void BackendLogin::LoginSuccessAll() {
  S().m_HasLogin = true;
  // Past scene index 1 the login is recorded but the reads are skipped. In the earlier scenes they
  // supply what EvaluateLoading waits for, for instance the version flag set by CheckGameVersion.
  if (GameInstance::S().m_CurrentSceneIndex > 1) return;
  GetServerTimeNow();
  GetGameStartTimestamp();
  GetServerTimestamp();
  GetUserReadOnlyData();
  GetAccountInfo();
  CheckGameVersion();
  GetPlayerLeaderboardStat();
}

void BackendLogin::GetAccountInfo() {
  backend::client::BackendClient* client = Client();
  if (client == nullptr || !PlayerLoginIsValid()) return;
  BackendConnection& connection = BackendConnection::Current();
  connection.Begin();
  client->GetAccountInfo(
      connection.Ended([](const backend::protocol::AccountInfo& info) {
        if (info.displayName.has_value()) CPlayerData::SetPlayerName(*info.displayName);
        using backend::protocol::IsoTime;
        const int64_t firstMs = IsoTime::Parse(info.created).value_or(0);
        const int64_t lastMs = IsoTime::Parse(info.lastLogin).value_or(0);
        // Milliseconds divided by the length of a day, with the remainder dropped: a last login 36
        // hours after creation gives an age of 1.
        GameInstance::S().m_PlayerAge = static_cast<int>((lastMs - firstMs) / 86'400'000);
        S().m_LoginDateTime = engine::DateTime::FromUnixSeconds(static_cast<double>(lastMs) / 1000.0).ToLocal();
        const auto first = backend::protocol::CivilTime::FromUnixMs(firstMs);
        // Spreads players over segments 0 to 3 by creation time, which stays the same from login
        // to login. Created at 14:35:20, the sum is 20 + 35 + 14 = 69 and 69 % 4 = 1.
        CPlayerData::S().m_UserSegmentIndex = (first.second + first.minute + first.hour) % 4;
        // The handler captures nothing and looks everything up again, since the component that was
        // alive at the call may be gone when the answer runs.
        BackendConnection& linkConnection = BackendConnection::Current();
        backend::client::BackendClient* linkClient = linkConnection.Client();
        if (linkClient == nullptr) return;
        auto onLinked = [] { engine::Log().info("Device linked to the account"); };
        auto onLinkError = [](const backend::protocol::ApiError& error) {
          if (error.Code() == 1118) CEventManager::Queue<CServerEvent_DeviceAlreadyLinkedPrompt>();
          engine::Log().info("Device link refused: {}", error.Report());
        };
        const std::string& device = engine::DeviceId::Get();
        // An account with no recorded device compares as empty and so gets linked too; one that
        // already holds this id sends nothing.
        if (Platform() == engine::RuntimePlatform::Android && info.androidDeviceId.value_or("") != device) {
          linkConnection.Begin();
          linkClient->LinkAndroidDeviceID(device, false, linkConnection.Ended(onLinked),
                                          linkConnection.Ended(onLinkError));
        } else if (Platform() == engine::RuntimePlatform::IPhonePlayer && S().m_Instance != nullptr &&
                   S().m_Instance->m_SaveUUID != info.iosDeviceId.value_or("")) {
          linkConnection.Begin();
          linkClient->LinkIOSDeviceID(S().m_Instance->m_SaveUUID, false, linkConnection.Ended(onLinked),
                                      linkConnection.Ended(onLinkError));
        }
      }),
      connection.Ended([](const backend::protocol::ApiError& error) {
        engine::Log().warn("Opps Something went wrong: {}", error.Report());
      }));
}

void BackendLogin::CheckGameVersion() {
  if (!PlayerLoginIsValid()) return;
  const bool androidLike = Platform() != engine::RuntimePlatform::IPhonePlayer;
  BackendConnection::Current().ExecuteFunction(
      "GetGameVersion", {{"OSType", androidLike ? "1" : "0"}},
      [](const std::optional<std::string>& result) {
        // Set whatever the answer holds, because loading waits for the reply and not for a usable
        // version.
        S().m_FinishGetGameVersion = true;
        const double server = ServerText::ToDecimal(result.value_or(""));
        const double installed = ServerText::ToDecimal(engine::World::Require().App().version);
        // Both must be positive and the server's strictly higher: 1.2 installed against 1.3 raises
        // the notice, 1.3 against 1.3 does not.
        if (installed > 0.0 && server > 0.0 && server > installed) {
          CEventManager::Queue<CEventUI_GameVersionNotLatest>(static_cast<float>(installed),
                                                              static_cast<float>(server), result.value_or(""));
        }
      },
      [](const BackendError& error) { engine::Log().warn("Opps Something went wrong: {}", error.m_Report); });
}

// ---- loading completion

void BackendLogin::Update() {
  if (!m_IsInstance) return;
  Statics& s = S();
  const float dt = world().DeltaTime();
  // Until loading completes, each frame checks the conditions. Afterwards the timer takes over,
  // and a lost sign-in is tried again every m_ReLoginTime seconds unless the game is offline.
  if (!s.m_FinishedAllDataLoading) {
    EvaluateLoading();
  } else if (!PlayerLoginIsValid() && !m_OfflineMode) {
    m_ReLoginTimer += dt;
    if (m_ReLoginTimer >= m_ReLoginTime) {
      m_ReLoginTimer = 0.0f;
      StartLogin(false);
    }
  }
  if (s.m_ReadAgainAfterReload) {
    m_ReadAgainWait += dt;
    if (m_ReadAgainWait >= kReloadFallbackSeconds) ReadAgainAfterReload();
  }
  if (!s.m_CanGetGlobalLeaderboard) {
    s.m_GlobalLeaderboardGetResetTimer += dt;
    if (s.m_GlobalLeaderboardGetResetTimer >= s.m_GlobalLeaderboardGetResetTime) {
      s.m_GlobalLeaderboardGetResetTimer = 0.0f;
      s.m_CanGetGlobalLeaderboard = true;
    }
  }
}

void BackendLogin::EvaluateLoading() {
  Statics& s = S();
  // Counted from zero on each pass. The total has to equal m_LoadingSuccessMaxCount exactly, so a
  // condition added to or taken from this list needs that number changed with it, or loading will
  // not complete.
  s.m_LoadingSuccessCount = 0;
  for (const bool condition : {PlayerLoginIsValid(), s.m_SuccessGetServerTime, CloudSaveData::S().m_CloudLoadDataComplete,
                               s.m_FinishGetUserReadOnlyData, s.m_SuccessGetServerTimeNow, s.m_FinishGetGameVersion,
                               s.m_FinishGetPlayerLeaderboardStat}) {
    if (condition) ++s.m_LoadingSuccessCount;
  }
  if (!PlayerLoginIsValid() || s.m_LoadingSuccessCount != s.m_LoadingSuccessMaxCount) return;
  s.m_IsRestarting = false;
  // A day change that was queued during loading is handled first, so it comes ahead of the finish
  // event.
  if (s.m_IsQueueNextDayCall) {
    s.m_IsQueueNextDayCall = false;
    OnReachNewDay();
  }
  // Stops Update from coming back here, so the event is queued once per load.
  s.m_FinishedAllDataLoading = true;
  CEventManager::Queue<CServerEvent_FinishBackendDataLoading>();
}

void BackendLogin::OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) {
  // A pending re-read takes precedence: EvaluateLoading will announce the end of loading once its
  // answers are in. Otherwise the finished state is announced again for a scene that came up after
  // the first event.
  if (S().m_ReadAgainAfterReload) {
    ReadAgainAfterReload();
    return;
  }
  if (S().m_FinishedAllDataLoading) CEventManager::Queue<CServerEvent_FinishBackendDataLoading>();
}

// ---- linking

void BackendLogin::LinkGameService(const std::string& serverAuthCode,
                                   const engine::GameServiceCredentials& serverCredentials) {
  backend::client::BackendClient* client = Client();
  if (client == nullptr || !PlayerLoginIsValid()) return;
  BackendConnection& connection = BackendConnection::Current();
  auto onSuccess = [] {
    CEventManager::Queue<CServerEvent_LinkGameServiceCallback>(true);
    GetAccountInfo();
    engine::Prefs::Current().SetInt("SignInMethod", 0);
  };
  auto onError = [](const backend::protocol::ApiError& error) {
    CEventManager::Queue<CServerEvent_LinkGameServiceCallback>(false);
    engine::Log().warn("{} {}", error.Message(), error.Code());
    if (error.Code() == 1118 || error.Code() == 1119 || error.Code() == 1012) {
      // Stored before signing out so that it is already in place when the game restarts.
      engine::Prefs::Current().SetInt("SignInMethod", 0);
      // Signing out of the game service restarts once, through LogoutAndRestart; no second restart here.
      if (GameServiceManager* services = GameServiceManager::Instance(); services != nullptr) {
        services->SignOut(false);
      } else {
        LogoutAndRestart();
      }
    }
  };
  connection.Begin();
  if (Platform() == engine::RuntimePlatform::IPhonePlayer) {
    client->LinkGameCenterAccount(ToIdentity(serverAuthCode, serverCredentials), false, connection.Ended(onSuccess),
                                  connection.Ended(onError));
  } else {
    client->LinkGoogleAccount(serverAuthCode, false, connection.Ended(onSuccess), connection.Ended(onError));
  }
}

namespace {

void ForceLinkDevice(bool ios) {
  backend::client::BackendClient* client = Client();
  if (client == nullptr || !BackendLogin::PlayerLoginIsValid()) return;
  BackendConnection& connection = BackendConnection::Current();
  auto onLinked = [] { engine::Log().info("Device linked to the account"); };
  auto onError = [](const backend::protocol::ApiError& error) {
    if (error.Code() == 1118) CEventManager::Queue<CServerEvent_DeviceAlreadyLinkedPrompt>();
    engine::Log().info("Device link refused: {}", error.Report());
  };
  connection.Begin();
  if (ios) {
    const BackendLogin* login = BackendLogin::S().m_Instance;
    const std::string uuid = login != nullptr ? login->m_SaveUUID : InstallationIds::SavedUuid();
    client->LinkIOSDeviceID(uuid, true, connection.Ended(onLinked), connection.Ended(onError));
  } else {
    client->LinkAndroidDeviceID(engine::DeviceId::Get(), true, connection.Ended(onLinked), connection.Ended(onError));
  }
}

}  // namespace

void BackendLogin::ForceLinkAndroidDevice() { ForceLinkDevice(false); }
void BackendLogin::ForceLinkIOSDevice() { ForceLinkDevice(true); }

// ---- logout and restart

void BackendLogin::LogoutAndRestart() {
  CPlayerData::S().m_CanCloudLoad = true;
  // From here PlayerLoginIsValid is false, and BackendLogin::RestartGame marks a restart rather
  // than planning to read again.
  S().m_PlayerBackendID = "";
  if (backend::client::BackendClient* client = Client(); client != nullptr) client->ForgetAllCredentials();
  CGameManager::RestartGame();
}

void BackendLogin::RestartGame() {
  Statics& s = S();
  // Apart from the login itself, what EvaluateLoading counts goes back to unfinished, so Update
  // begins checking again; the cloud-load state belongs to CloudSaveData, which is told to reset
  // its own.
  s.m_LoadingSuccessCount = 0;
  s.m_FinishGetUserReadOnlyData = false;
  s.m_SuccessGetServerTime = false;
  s.m_SuccessGetServerTimeNow = false;
  s.m_FinishedAllDataLoading = false;
  s.m_FinishGetGameVersion = false;
  s.m_FinishGetPlayerLeaderboardStat = false;
  s.m_SeasonCheckStarted = false;
  CloudSaveData::ResetForRestart();
  if (PlayerLoginIsValid()) {
    // Answers read now would land in the scene the reload is about to tear down (a command's screen, the
    // season popup): the reads wait for the new scene's start-up announcement, as at a first start.
    s.m_ReadAgainAfterReload = true;
    m_ReadAgainWait = 0.0f;
  } else {
    s.m_IsRestarting = true;
  }
}

void BackendLogin::ReadAgainAfterReload() {
  Statics& s = S();
  // Cleared first, because both the scene's announcement and the timer in Update can lead here and
  // the reads should go out once.
  s.m_ReadAgainAfterReload = false;
  m_ReadAgainWait = 0.0f;
  // The sign-in may have been lost while waiting; then m_IsRestarting is set, and the next
  // completed load clears it.
  if (PlayerLoginIsValid()) {
    CloudSaveData::Init();
    LoginSuccessAll();
  } else {
    s.m_IsRestarting = true;
  }
}

// ---- display name

void BackendLogin::UpdateUserDisplayName(const std::string& displayName) {
  backend::client::BackendClient* client = Client();
  // Returns without a status event, so a caller hears nothing when there is no backend or no
  // sign-in.
  if (client == nullptr || !PlayerLoginIsValid()) return;
  engine::Log().info("UpdateUserDisplayName {}", displayName);
  BackendConnection& connection = BackendConnection::Current();
  connection.Begin();
  client->UpdateUserTitleDisplayName(
      displayName, connection.Ended([](const std::string& name) {
        CEventManager::Queue<CServerEvent_UpdateDisplayNameStatus>(true, std::nullopt);
        engine::Log().info("Updated player name : {}", name);
      }),
      connection.Ended([](const backend::protocol::ApiError& error) {
        CEventManager::Queue<CServerEvent_UpdateDisplayNameStatus>(false, BackendConnection::ToBackendError(error));
        engine::Log().warn("{}", error.Report());
      }));
}

// ---- connectivity

namespace {

// The address is taken by value because the coroutine suspends at Wait and may outlive the
// caller's string.
engine::Routine ProbeRoutine(std::string url) {
  engine::WebRequestOptions options;
  options.timeoutSeconds = kProbeTimeoutSeconds;
  options.connectTimeoutSeconds = std::min(options.connectTimeoutSeconds, kProbeTimeoutSeconds);
  const auto request = engine::WebRequest::Get(std::move(url), options);
  BackendConnection::Current().Track(request);
  co_await request->Wait();
  // Any byte of a reply counts as a connection, whatever it says; an empty body is treated like no
  // answer.
  if (!request->bytes().empty()) {
    CEventManager::Queue<CServerEvent_ReconnectSuccess>();
  } else {
    CEventManager::Queue<CServerEvent_ReconnectLogin>(true);
  }
}

}  // namespace

void BackendLogin::TestConnectionValid() {
  BackendLogin* login = S().m_Instance;
  if (login == nullptr) return;
  // A game built without a backend plays offline on purpose: there is nothing to reconnect to.
  if (login->m_OfflineMode) return;
  const std::string url = BackendConnection::Current().ProbeUrl();
  if (url.empty()) {
    CEventManager::Queue<CServerEvent_ReconnectLogin>(true);
    return;
  }
  login->StartRoutine(ProbeRoutine(url));
}

void BackendLogin::OnReconnectLogin(const CServerEvent_ReconnectLogin& evt) {
  // True is meant for the prompt alone. With false this signs in again, by way of the game
  // service's credentials if that service was in use.
  if (evt.m_PromptNoConnectionScreen) return;
  if (S().m_SignedInGameService) {
    if (GameServiceManager* services = GameServiceManager::Instance(); services != nullptr)
      services->LoadExternalAuthenticationCredentials();
  } else {
    StartLogin(false);
  }
}

void BackendLogin::SignInAgain() {
  if (PlayerLoginIsValid() || m_OfflineMode) return;
  // Gives a desktop its one immediate retry again.
  m_LoginFailTryAgainAmount = 0;
  StartLogin(false);
}
