/*
 * Decides at start-up whether to sign in through the platform's game service, and carries the
 * outcome to the backend login. The check runs shortly after Start, and again after a scene load
 * during a restart. A stored method of 0 leads through the service's sign-in and, on mobile, a
 * request for server credentials; other values go straight to the backend login. Answers arrive in
 * callbacks, so the flags in the world's Statics keep the progress between them.
 */
#include "game/services/GameServiceManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/services/GameServices.h"
#include "game/core/CEventManager.h"
#include "game/core/GameInstance.h"
#include "game/core/events/FlowEvents.h"
#include "game/core/events/ServerEvents.h"
#include "game/online/BackendLogin.h"
#include "game/services/AchievementManager.h"

namespace {

constexpr float kDecisionDelaySeconds = 0.2f;
constexpr float kProbeDelaySeconds = 5.0f;

engine::GameServices& Services() { return engine::GameServices::Current(); }

}  // namespace

GameServiceManager::Statics& GameServiceManager::S() { return engine::WorldStatic<Statics>(); }

void GameServiceManager::Awake() {
  Statics& s = S();
  // A second manager destroys itself before m_IsInstance is set, so its Start and OnDestroy leave
  // the listener and the shared instance pointer of the first one alone.
  if (s.m_Instance != nullptr && s.m_Instance != this) {
    gameObject().Destroy();
    return;
  }
  s.m_Instance = this;
  m_IsInstance = true;
  world().DontDestroyOnLoad(gameObject());
  m_SceneLoadedListener = world().AddSceneLoadedListener([this](const std::string&) { OnSceneLoaded(); });
}

void GameServiceManager::OnDestroy() {
  if (m_IsInstance) {
    world().RemoveSceneLoadedListener(m_SceneLoadedListener);
    S().m_Instance = nullptr;
  }
  CSingleton<GameServiceManager>::OnDestroy();
}

void GameServiceManager::Start() {
  if (!m_IsInstance) return;
  After(kDecisionDelaySeconds, [this] { GameServiceCheck(); });
}

// A restart that left the player signed out runs the decision again in the reloaded scene.
void GameServiceManager::OnSceneLoaded() {
  if (!BackendLogin::S().m_IsRestarting) return;
  After(kDecisionDelaySeconds, [this] { GameServiceCheck(); });
}

// With no stored method the value is 1, so a new player is not asked to sign in to the service;
// only a stored 0 connects. The connection probe follows in both cases.
void GameServiceManager::GameServiceCheck() {
  auto& prefs = engine::Prefs::Current();
  const int method = prefs.HasKey("SignInMethod") ? prefs.GetInt("SignInMethod") : 1;
  if (method == 0) {
    ConnectGameService();
  } else {
    GameInstance::S().m_CanStartLoadingScreen = true;
    // No sign-in was tried on this branch. The backend login gets the same call as after a refused
    // one, so it has one way to learn that no service account is coming.
    if (BackendLogin* login = BackendLogin::Instance(); login != nullptr) login->GameServiceSignInFailed();
  }
  After(kProbeDelaySeconds, [] { BackendLogin::TestConnectionValid(); });
}

bool GameServiceManager::IsAvailable() const { return Services().IsAvailable(); }
bool GameServiceManager::IsAuthenticated() const { return Services().IsAuthenticated(); }

// A link the settings wait for ("Connecting...") ends with an answer even where nothing can be linked: no
// service, a refused sign-in, or a platform without server credentials. Only a waiting request listens to it.
namespace {
void EndLinkWithoutAccount() { CEventManager::Queue<CServerEvent_LinkGameServiceCallback>(false); }
}  // namespace

void GameServiceManager::ConnectGameService() {
  BackendLogin::TestConnectionValid();
  if (!IsAvailable()) return EndLinkWithoutAccount();
  if (IsAuthenticated()) return;
  Services().Authenticate([this](bool signedIn, const std::string& error) { OnSignInStatus(signedIn, error); });
}

// Success needs both the signed-in flag and an empty error. Otherwise a waiting link request is
// answered first, and then the existing login state decides what else happens.
void GameServiceManager::OnSignInStatus(bool signedIn, const std::string& error) {
  engine::Log().info("Game service sign-in: {}", signedIn ? "signed in" : error);
  if (error.empty() && signedIn) {
    OnPlayerLoginSuccess();
    return;
  }
  EndLinkWithoutAccount();
  Statics& s = S();
  // A player who is already logged in keeps that session. Storing method 1 makes the next start-up
  // check skip the service, and the loading screen is not touched.
  if (s.m_PlayerHasLoggedIn || BackendLogin::PlayerLoginIsValid()) {
    engine::Prefs::Current().SetInt("SignInMethod", 1);
    s.m_PlayerHasLoggedIn = false;
    return;
  }
  GameInstance::S().m_CanStartLoadingScreen = true;
  if (BackendLogin* login = BackendLogin::Instance(); login != nullptr) login->GameServiceSignInFailed();
}

void GameServiceManager::OnPlayerLoginSuccess() {
  Statics& s = S();
  // Repeated success answers stop here, so the event and the credential request happen once until
  // SignOut clears the flag.
  if (s.m_LoginSucceededOnce) return;
  s.m_LoginSucceededOnce = true;
  s.m_PlayerHasLoggedIn = true;
  CEventManager::Queue<CEventPlayer_OnGameServiceLoginSuccess>();
  GameInstance::S().m_CanStartLoadingScreen = true;
  // Off mobile the service sign-in brings no server credentials, so the link request is answered
  // with false and the backend login continues as after a failed sign-in.
  if (world().App().IsMobile()) {
    LoadExternalAuthenticationCredentials();
  } else {
    EndLinkWithoutAccount();
    if (BackendLogin* login = BackendLogin::Instance(); login != nullptr) login->GameServiceSignInFailed();
  }
  if (GameInstance::S().m_IsPressedShowAchievementButton) {
    // Cleared before the achievements open, so one earlier button press is served once.
    GameInstance::S().m_IsPressedShowAchievementButton = false;
    AchievementManager::ShowAchievementsUI();
  }
}

void GameServiceManager::LoadExternalAuthenticationCredentials() {
  Services().LoadServerCredentials(
      [this](const std::optional<engine::GameServiceCredentials>& credentials, const std::string& error) {
        if (!credentials.has_value()) {
          engine::Log().warn("Game service credentials: {}", error);
          CEventManager::Queue<CServerEvent_LinkGameServiceCallback>(false);
          return;
        }
        // iOS identifies the player to the backend by player id; other platforms use the server
        // auth code.
        const bool ios = world().App().platform == engine::RuntimePlatform::IPhonePlayer;
        const std::string code = ios ? credentials->playerId : credentials->serverAuthCode;
        // With a valid backend login the service account is linked to it; without one the same
        // credentials are used to sign in.
        if (BackendLogin::PlayerLoginIsValid()) {
          BackendLogin::LinkGameService(code, *credentials);
        } else if (BackendLogin* login = BackendLogin::Instance(); login != nullptr) {
          login->GameServiceSignInSuccess(code, *credentials);
        }
      });
}

// Both flags are cleared before the restart so that the next successful sign-in is handled in full
// again. Storing method 1 also keeps the next start-up check from connecting to the service.
void GameServiceManager::SignOut(bool changeSignInMethod) {
  if (changeSignInMethod) engine::Prefs::Current().SetInt("SignInMethod", 1);
  S().m_PlayerHasLoggedIn = false;
  S().m_LoginSucceededOnce = false;
  BackendLogin::LogoutAndRestart();
  Services().SignOut();
}
