// The season leaderboard: the top 100, the season check and the reading of an ended season.

#include "backend/client/BackendClient.h"
#include "engine/core/Log.h"
#include "game/core/CEventManager.h"
#include "game/online/BackendConnection.h"
#include "game/online/BackendLogin.h"
#include "game/player/CPlayerData.h"
#include "game/player/CloudSaveData.h"

namespace {

const char* const kGlobalPoint = "GlobalPoint";

// The entries keep the server's order, which PlacePlayer relies on later when it looks for the
// first row whose value the player reaches. Version, position and value are narrowed to int here,
// so the rest of the game works with plain ints.
LeaderboardReadResult ToRows(const backend::protocol::LeaderboardResult& result) {
  LeaderboardReadResult out;
  out.m_Version = static_cast<int>(result.version);
  for (const auto& entry : result.entries) {
    out.m_Rows.push_back(LeaderboardData{static_cast<int>(entry.position), static_cast<int>(entry.value),
                                         entry.displayName, entry.playerId});
  }
  return out;
}

}  // namespace

// Each path answers with one queued event: failure without rows when there is no client or valid
// login, the cached rows when a fetch is not allowed, or the outcome of a new request. The screen
// therefore handles cached and fresh rows in the same way.
void BackendLogin::GetGlobalLeaderboard() {
  Statics& s = S();
  backend::client::BackendClient* client = BackendConnection::Current().Client();
  if (client == nullptr || !PlayerLoginIsValid()) {
    CEventManager::Queue<CServerEvent_GetLeaderboardSuccess>(ELeaderboardType::GlobalPoint, false, std::nullopt);
    return;
  }
  if (!s.m_CanGetGlobalLeaderboard) {
    CEventManager::Queue<CServerEvent_GetLeaderboardSuccess>(ELeaderboardType::GlobalPoint, true,
                                                             s.m_GlobalLeaderboardCachedData);
    return;
  }
  // Closed before the request leaves, so a second call made while it is in flight is answered from
  // the cache instead of sending another request.
  s.m_CanGetGlobalLeaderboard = false;
  BackendConnection& connection = BackendConnection::Current();
  connection.Begin();
  client->GetLeaderboard(
      kGlobalPoint, 0, 100, std::nullopt, connection.Ended([](const backend::protocol::LeaderboardResult& result) {
        S().m_GlobalLeaderboardCachedData = ToRows(result);
        CEventManager::Queue<CServerEvent_GetLeaderboardSuccess>(ELeaderboardType::GlobalPoint, true,
                                                                 S().m_GlobalLeaderboardCachedData);
      }),
      connection.Ended([](const backend::protocol::ApiError&) {
        // Reopened on failure, so the next call tries the server again instead of serving the
        // cache.
        S().m_CanGetGlobalLeaderboard = true;
        engine::Log().warn("Something went wrong OnGetArenaTopLeaderboardFailure");
        CEventManager::Queue<CServerEvent_GetLeaderboardSuccess>(ELeaderboardType::GlobalPoint, false, std::nullopt);
      }));
}

void BackendLogin::OnLoadCloudDataComplete() { StartSeasonCheckIfReady(); }

// Called when the cloud save has loaded and again when the read-only data has arrived. The call
// that comes last finds both flags set, so the two may finish in either order. A player still in
// the tutorial leaves m_SeasonCheckStarted unset, and a later call can still start the check.
void BackendLogin::StartSeasonCheckIfReady() {
  Statics& s = S();
  if (s.m_SeasonCheckStarted || !s.m_FinishGetUserReadOnlyData || !CloudSaveData::S().m_CloudLoadDataComplete) return;
  if (!CPlayerData::S().m_HasFinishedTutorial) return;
  s.m_SeasonCheckStarted = true;
  CheckGlobalLeaderboardVersion();
}

// Asks for a single row because only the result's version matters. A version different from the
// stored one means the season has changed, and the one before the current is read: with 6 stored
// and 7 on the server, version 6 is fetched.
void BackendLogin::CheckGlobalLeaderboardVersion() {
  backend::client::BackendClient* client = BackendConnection::Current().Client();
  if (client == nullptr || !PlayerLoginIsValid()) return;
  BackendConnection& connection = BackendConnection::Current();
  connection.Begin();
  client->GetLeaderboard(
      kGlobalPoint, 0, 1, std::nullopt, connection.Ended([this](const backend::protocol::LeaderboardResult& result) {
        const int current = static_cast<int>(result.version);
        if (CPlayerData::S().m_LeaderboardVersion == current) return;
        engine::Log().info("new month leaderboard get previous {}", current - 1);
        GetLastMonthGlobalLeaderboard(current - 1);
      }),
      connection.Ended([](const backend::protocol::ApiError& error) {
        engine::Log().warn("Something went wrong OnGetLeaderboardVersionFailure {}", error.Report());
      }));
}

void BackendLogin::GetLastMonthGlobalLeaderboard(int version) {
  backend::client::BackendClient* client = BackendConnection::Current().Client();
  if (client == nullptr || !PlayerLoginIsValid()) return;
  BackendConnection& connection = BackendConnection::Current();
  connection.Begin();
  client->GetLeaderboard(
      kGlobalPoint, 0, 100, version, connection.Ended([](const backend::protocol::LeaderboardResult& result) {
        const std::string me = PlayerBackendID();
        for (const auto& entry : result.entries) {
          if (entry.playerId == me) {
            CEventManager::Queue<CServerEvent_ShowNewMonthLeaderboardScreen>(
                static_cast<int>(entry.position), static_cast<int>(entry.value), static_cast<int>(result.version));
            return;
          }
        }
        // The player is not among the 100 rows read, so the screen is queued with rank -1 and
        // value 0.
        CEventManager::Queue<CServerEvent_ShowNewMonthLeaderboardScreen>(-1, 0, static_cast<int>(result.version));
      }),
      connection.Ended([](const backend::protocol::ApiError& error) {
        engine::Log().warn("Something went wrong OnGetLastMonthLeaderboardFailure {}", error.Report());
      }));
}
