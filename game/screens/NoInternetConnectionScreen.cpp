/*
 * Decides what happens when the connection to the backend fails: a countdown and a restart while
 * attempts remain, offline play after that. Login and reconnect failures meet in
 * OnConnectionError, successes in OnConnected, and Update runs the restart and probe timers. The
 * attempt counters sit in GameInstance and the offline state in a world static, outside the
 * component. BackendLogin's m_PendingRestarts goes up by one when a countdown starts, so each way
 * out of a countdown has to take it down again.
 */
#include "game/screens/NoInternetConnectionScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/CEventManager.h"
#include "game/core/CGameManager.h"
#include "game/core/GameInstance.h"
#include "game/online/BackendLogin.h"
#include "game/services/GameAnalytic.h"

namespace {

constexpr float kRestartDelaySeconds = 5.0f;

// Once the restarts are spent the game plays offline; later connection errors leave it so.
struct OfflineState {
  bool stayOffline = false;
  bool screenShown = false;  // since the last connection, across the restarts it caused
};

OfflineState& Offline() { return engine::WorldStatic<OfflineState>(); }

}  // namespace

bool NoInternetConnectionScreen::StaysOffline() { return Offline().stayOffline; }

void NoInternetConnectionScreen::OnEnable() {
  CEventManager::AddListener(this, &NoInternetConnectionScreen::OnLoginFailed);
  CEventManager::AddListener(this, &NoInternetConnectionScreen::OnReconnectLogin);
  CEventManager::AddListener(this, &NoInternetConnectionScreen::OnReconnectSuccess);
  CEventManager::AddListener(this, &NoInternetConnectionScreen::OnFinishBackendDataLoading);
}

void NoInternetConnectionScreen::OnDisable() {
  CEventManager::RemoveListener(this, &NoInternetConnectionScreen::OnLoginFailed);
  CEventManager::RemoveListener(this, &NoInternetConnectionScreen::OnReconnectLogin);
  CEventManager::RemoveListener(this, &NoInternetConnectionScreen::OnReconnectSuccess);
  CEventManager::RemoveListener(this, &NoInternetConnectionScreen::OnFinishBackendDataLoading);
  // Disabled in mid-countdown, the component will not restart the game any more, so it gives its
  // count back.
  if (m_RestartPending) {
    m_RestartPending = false;
    --BackendLogin::S().m_PendingRestarts;
  }
}

void NoInternetConnectionScreen::OnLoginFailed(const CServerEvent_LoginFailed&) { OnConnectionError(); }
void NoInternetConnectionScreen::OnReconnectLogin(const CServerEvent_ReconnectLogin&) { OnConnectionError(); }
void NoInternetConnectionScreen::OnReconnectSuccess(const CServerEvent_ReconnectSuccess&) {
  // Only a game that went offline signs in on a probe's success: any other probe answers while a sign-in
  // (by device or through the game service) is already on its way.
  if (Offline().stayOffline)
    if (BackendLogin* login = BackendLogin::S().m_Instance; login != nullptr) login->SignInAgain();
  // A successful probe is not a login yet: OnConnected returns early until the player's login is
  // valid, and the data-loaded event calls it again later.
  OnConnected();
}
void NoInternetConnectionScreen::OnFinishBackendDataLoading(const CServerEvent_FinishBackendDataLoading&) {
  OnConnected();
}

void NoInternetConnectionScreen::OnConnectionError() {
  if (Offline().stayOffline) return;
  engine::Log().info("No internet connection screen");
  GameAnalytic::NoInternetScreenShown();
  auto& flags = GameInstance::S();
  // At a count of 0 the restart is prepared without showing the screen.
  if (flags.m_NoInternetResetCount > 0 && m_ScreenGrp != nullptr) {
    m_ScreenGrp->SetActive(true);
    Offline().screenShown = true;
  }
  // With a limit of 3 and the count at 1, the first two failures each lead to a restart and the
  // third switches to offline play.
  if (flags.m_NoInternetResetCount >= flags.m_NoInternetResetCountLimit) {
    flags.m_IsOnline = false;
    flags.m_NoInternetResetCount = 1;
    Offline().stayOffline = true;
    // The first probe comes a full interval after going offline, 20 seconds by default.
    m_ProbeTimer = 0.0f;
    if (m_ScreenGrp != nullptr) m_ScreenGrp->SetActive(false);
    return;
  }
  // Further errors during the countdown neither prolong it nor count a second pending restart.
  if (m_RestartPending) return;
  m_RestartPending = true;
  m_RestartTimer = 0.0f;
  ++BackendLogin::S().m_PendingRestarts;
}

void NoInternetConnectionScreen::OnConnected() {
  // Nothing is reset until there is a valid login; otherwise a mere answer from the server would
  // end offline mode and refill the attempts.
  if (!BackendLogin::S().m_HasLogin || !BackendLogin::PlayerLoginIsValid()) return;
  auto& flags = GameInstance::S();
  flags.m_NoInternetResetCount = 1;
  flags.m_NoInternetResetCountTotal = 1;
  flags.m_IsOnline = true;
  Offline().stayOffline = false;
  // A login that succeeds during the countdown calls the restart off.
  if (m_RestartPending) {
    m_RestartPending = false;
    --BackendLogin::S().m_PendingRestarts;
  }
  // The reconnection is logged only if the player saw the screen, and once per outage.
  if (Offline().screenShown) {
    Offline().screenShown = false;
    engine::Log().info("Reconnected");
    GameAnalytic::NoInternetScreenReconnectSuccess();
  }
  if (m_ScreenGrp != nullptr) m_ScreenGrp->SetActive(false);
}

void NoInternetConnectionScreen::Update() {
  const float dt = world().DeltaTime();
  if (m_RestartPending) {
    m_RestartTimer += dt;
    if (m_RestartTimer >= kRestartDelaySeconds) {
      // Cleared before the restart, so that OnDisable does not lower the pending count a second
      // time.
      m_RestartPending = false;
      --BackendLogin::S().m_PendingRestarts;
      auto& flags = GameInstance::S();
      flags.m_IsOnline = false;
      ++flags.m_NoInternetResetCountTotal;
      ++flags.m_NoInternetResetCount;
      CGameManager::RestartGame();
    }
  }
  // Offline play asks now and then whether the server is back; a success signs in without a restart.
  if (Offline().stayOffline && !BackendLogin::PlayerLoginIsValid()) {
    // The timer stands still as soon as the login is valid, so probing ends with the sign-in.
    m_ProbeTimer += dt;
    if (m_ProbeTimer >= m_OfflineProbeSeconds) {
      m_ProbeTimer = 0.0f;
      BackendLogin::TestConnectionValid();
    }
  }
}
