/*
 * Creates the online managers as children of the kept managers object and registers two dumps for
 * scripted play. The "backend" dump is a snapshot: it copies flags and counters from shared state
 * and looks up which overlays are visible. The "server" dump is a wait: it blocks its caller until
 * the server answers or the time is up. Neither gets a world passed in; both go through the
 * current one or through shared state when they run.
 */
#include "game/scene/online/OnlineManagers.h"

#include <chrono>
#include <iostream>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/headless/DumpRegistry.h"
#include "engine/platform/WebRequest.h"
#include "game/core/GameInstance.h"
#include "game/online/BackendConnection.h"
#include "game/online/BackendLogin.h"
#include "game/online/OnlineSeams.h"
#include "game/player/CPlayerData.h"
#include "game/player/CloudSaveData.h"
#include "game/services/AchievementManager.h"
#include "game/services/DeepLinkManager.h"
#include "game/services/GameServiceManager.h"
#include "game/services/PushNotificationManager.h"

namespace {

// An object that does not exist counts as not shown, just like a hidden one, so a mistyped or
// outdated path gives false and no error. The object's parents must be active too.
bool Shown(const char* path) {
  const engine::GameObject* object = engine::World::Require().Find(path);
  return object != nullptr && object->activeInHierarchy();
}

nlohmann::json BackendDump() {
  const auto& s = BackendLogin::S();
  const auto& cloud = CloudSaveData::S();
  // The "conditions" block gathers the separate steps of loading, to show which one is still open
  // when "finishedLoading" is false. Two keys are easily mixed up: "timePassed" reads
  // m_SuccessGetServerTime, "serverNow" reads m_SuccessGetServerTimeNow.
  return {{"signedIn", BackendLogin::PlayerLoginIsValid()},
          {"playerId", BackendLogin::PlayerBackendID()},
          {"hasLogin", s.m_HasLogin},
          {"loadingCount", s.m_LoadingSuccessCount},
          {"loadingMax", s.m_LoadingSuccessMaxCount},
          {"finishedLoading", s.m_FinishedAllDataLoading},
          {"conditions",
           {{"signedIn", BackendLogin::PlayerLoginIsValid()},
            {"timePassed", s.m_SuccessGetServerTime},
            {"cloudLoad", cloud.m_CloudLoadDataComplete},
            {"readOnlyData", s.m_FinishGetUserReadOnlyData},
            {"serverNow", s.m_SuccessGetServerTimeNow},
            {"version", s.m_FinishGetGameVersion},
            {"seasonPoints", s.m_FinishGetPlayerLeaderboardStat}}},
          {"seasonVersion", CPlayerData::S().m_LeaderboardVersion},
          {"globalPoint", CPlayerData::S().m_GlobalPoint},
          {"canClaimDailyReward", s.m_CanClaimDailyReward},
          {"isRestarting", s.m_IsRestarting},
          {"pendingRestarts", s.m_PendingRestarts},
          {"readAgainAfterReload", s.m_ReadAgainAfterReload},
          {"isOnline", GameInstance::S().m_IsOnline},
          {"noInternetResetCountTotal", GameInstance::S().m_NoInternetResetCountTotal},
          {"versionPanelShown", Shown("OnlineCanvas/LoadingScreen/Group/LatestVersionPanel")},
          {"maintenanceShown", Shown("OnlineCanvas/LoadingScreen/Group/MaintenancePanel")},
          {"seasonPopupShown", Shown("SeasonRewardCanvas/MonthlyLeaderboardRewardScreen/Top100") ||
                                   Shown("SeasonRewardCanvas/MonthlyLeaderboardRewardScreen/NotTop100") ||
                                   Shown("SeasonRewardCanvas/MonthlyLeaderboardRewardScreen/NewSeason")},
          {"noConnectionShown", Shown("OnlineCanvas/NoInternetConnectionScreen/Group")}};
}

// For a script whose server comes back while it runs: waits, in real time and for a minute at most, until the
// game's server answers its health document. The dumps before it are flushed first, so whoever watches the
// output (and brings the server back) sees them while this one waits.
nlohmann::json ServerDump() {
  std::cout.flush();
  // With an empty address the loop below never runs, and the dump returns at once with "reachable"
  // false.
  const std::string url = BackendConnection::Current().ProbeUrl();
  // A steady clock keeps the limit right even if the system time is changed during the wait.
  const auto start = std::chrono::steady_clock::now();
  const auto deadline = start + std::chrono::seconds(60);
  bool reachable = false;
  // The deadline is checked only between tries. One that begins at 59.9 seconds may still use its
  // 2 seconds, so the wait can end near 62.
  while (!url.empty() && !reachable && std::chrono::steady_clock::now() < deadline) {
    const auto request = engine::WebRequest::Get(url);
    // A try counts only if it finishes within 2 seconds and brings back some bytes; an empty reply
    // leads to another try with a new request.
    reachable = request->WaitFor(std::chrono::seconds(2)) && !request->bytes().empty();
    // A refused connection can fail at once, so the pause keeps the loop from spinning. It is
    // skipped after a success.
    if (!reachable) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return {{"url", url}, {"reachable", reachable}, {"waitedSeconds", waited}};
}

}  // namespace

// The seams are installed before the first manager is created, so no manager exists without them.
// Nothing here looks for managers from an earlier call, so a second call would add a second set.
void BuildOnlineManagers(engine::World& world, engine::GameObject& managers) {
  InstallOnlineSeams();
  world.CreateObject("CloudSaveData", &managers).AddComponent<CloudSaveData>();
  world.CreateObject("BackendLogin", &managers).AddComponent<BackendLogin>();
  world.CreateObject("GameServiceManager", &managers).AddComponent<GameServiceManager>();
  world.CreateObject("PushNotificationManager", &managers).AddComponent<PushNotificationManager>();
  world.CreateObject("AchievementManager", &managers).AddComponent<AchievementManager>();
  world.CreateObject("DeepLinkManager", &managers).AddComponent<DeepLinkManager>();
  // Registering only stores the functions. They run when a dump is asked for, so the wait in
  // ServerDump costs nothing here.
  engine::DumpRegistry::Of(world).Register("backend", BackendDump);
  engine::DumpRegistry::Of(world).Register("server", ServerDump);
}
