/*
 * Scores are kept per season version: AddGlobalPoint adds to the version current now,
 * GetPlayerLeaderboardStat reads it back, and ValidateMonthlyReward ranks the player in one that
 * has ended. The current version comes from the server's clock and seasons; the number a client
 * names is checked against it. The hourly point budget lives in the player's fn_players row, and a
 * row in fn_season_claims closes a season for that player. The two writing functions test once
 * without the lock to turn calls away early, then again under it, where the result counts.
 */
#include "backend/server/core/functions/SeasonFunctions.h"

#include <algorithm>

#include "backend/protocol/ApiError.h"
#include "backend/server/core/KeyValueStore.h"
#include "backend/server/core/Statistics.h"
#include "backend/server/core/functions/FunctionPlayer.h"
#include "backend/server/core/functions/GemWallet.h"
#include "backend/server/core/functions/UtcCalendar.h"

namespace backend::server::functions {

namespace {
constexpr std::int64_t kMaxVersion = 1'000'000;  // seasons are months: far beyond any real one
}  // namespace

void SeasonFunctions::Register(FunctionRegistry& registry) {
  registry.Add("GetPlayerLeaderboardStat", GetPlayerLeaderboardStat);
  registry.Add("AddGlobalPoint", AddGlobalPoint);
  registry.Add("ValidateMonthlyReward", ValidateMonthlyReward);
}

FunctionAnswer SeasonFunctions::GetPlayerLeaderboardStat(const FunctionCall& call) {
  return call.server.database.WithSingleRead([&](Transaction& tx) {
    const std::int64_t now = call.server.clock.NowMs(tx);
    const std::int64_t version = call.server.seasons.VersionAt(now);
    // The points and the gem balance in one statement: the game asks for both at every start. The second field
    // lets a device that lost gems catch up with the ledger; the client only ever raises.
    const auto row = tx.QueryOne(
        "SELECT (SELECT value FROM statistics WHERE statistic = ? AND version = ? AND player_id = ?), "
        "(SELECT gems FROM fn_players WHERE player_id = ?)",
        {kStatistic, version, call.playerId, call.playerId});
    const std::int64_t points = row && !row->IsNull(0) ? row->Int(0) : 0;
    const std::int64_t gems = row && !row->IsNull(1) ? row->Int(1) : 0;
    // Points come first, then gems: "1250_40". A missing score or balance counts as 0, so a player
    // with neither gets "0_0".
    return FunctionAnswer{std::to_string(points) + "_" + std::to_string(gems), {}};
  });
}

FunctionAnswer SeasonFunctions::AddGlobalPoint(const FunctionCall& call) {
  const std::int64_t asked = call.args.Int("addAmount");
  // Ends before any transaction, and keeps a negative amount from lowering the score.
  if (asked <= 0) return {"0", {}};
  const bool budgetSpent = call.server.database.WithReadTransaction([&](Transaction& tx) {
    const auto row =
        tx.QueryOne("SELECT point_hour, point_hour_added FROM fn_players WHERE player_id = ?", {call.playerId});
    // A counter stored for an earlier hour says nothing about this one, so such a player goes on
    // to the locked part.
    return row && !row->IsNull(0) && row->Int(0) == UtcCalendar::HourNumber(call.server.clock.NowMs(tx)) &&
           row->Int(1) >= call.settings.maxPointsPerHour;
  });
  if (budgetSpent) return {"0", {}};
  return FunctionPlayer::Locked(call.server, call.playerId, [&](Transaction& tx, std::int64_t now) {
    const std::int64_t hour = UtcCalendar::HourNumber(now);
    const auto row =
        tx.QueryOne("SELECT point_hour, point_hour_added FROM fn_players WHERE player_id = ?", {call.playerId});
    // The counter is valid only for the hour stored beside it. A row from another hour reads as 0,
    // which is how the budget renews without a reset job.
    const std::int64_t usedThisHour = row && !row->IsNull(0) && row->Int(0) == hour ? row->Int(1) : 0;
    // With 100 allowed per call, 500 per hour and 450 used, asking for 80 adds 50. The outer max
    // covers an hourly limit set below what was already used, where the difference is negative.
    const std::int64_t added = std::max<std::int64_t>(
        0, std::min({asked, call.settings.maxPointsPerCall, call.settings.maxPointsPerHour - usedThisHour}));
    if (added == 0) return FunctionAnswer{"0", {}};
    // Counts what is added, not what was asked, in the same transaction as the score, so budget
    // and score cannot drift apart.
    tx.Execute("UPDATE fn_players SET point_hour = ?, point_hour_added = ? WHERE player_id = ?",
               {hour, usedThisHour + added, call.playerId});
    Statistics::Add(tx, call.playerId, kStatistic, call.server.seasons.VersionAt(now), added, now);
    return FunctionAnswer{std::to_string(added), {}};
  });
}

FunctionAnswer SeasonFunctions::ValidateMonthlyReward(const FunctionCall& call) {
  // The client names the season after the one that ended; its rank is only compared with ours in the log, and
  // "DestinyLevel" (always 0) plays no part.
  const std::int64_t claimedRank = call.args.Int("LastMonthRank");
  const std::int64_t namedVersion = call.args.Int("LeaderboardVersion");
  if (namedVersion < 0 || namedVersion > kMaxVersion) {
    throw protocol::ApiError(protocol::ErrorCode::InvalidParams, "LeaderboardVersion is out of range");
  }
  // Naming season 8 claims the reward of season 7. The range check comes first so that the
  // subtraction cannot overflow.
  const std::int64_t endedVersion = namedVersion - 1;
  // This runs before the maintenance check, so a player already paid gets the plain answer even
  // during the window.
  const bool collected = call.server.database.WithReadTransaction([&](Transaction& tx) {
    return tx
        .QueryOne("SELECT 1 FROM fn_season_claims WHERE player_id = ? AND version = ?", {call.playerId, endedVersion})
        .has_value();
  });
  if (collected) return {"0", {"season reward already collected"}};
  return FunctionPlayer::Locked(call.server, call.playerId, [&](Transaction& tx, std::int64_t now) {
    // Refused before anything is written, so the claim stays open for the retry.
    if (UtcCalendar::InMonthStartWindow(now, call.settings.maintenanceMinutes)) {
      // The ended season is settled during the maintenance window; the client asks again later.
      throw protocol::ApiError(503, static_cast<int>(protocol::ErrorCode::FunctionFailed), "FunctionFailed",
                               "season rewards are paid after the maintenance window");
    }
    const std::int64_t current = call.server.seasons.VersionAt(now);
    // With season 8 running, 7 can be claimed and 8 cannot; naming 0 or 1 gives -1 or 0 and is
    // refused too. No claim row is written, so a season asked for too early can still be claimed
    // once it is over.
    if (endedVersion < 1 || endedVersion >= current) return FunctionAnswer{"0", {"season has not ended"}};
    // Two calls can both pass the unlocked test; the one that gets the lock second finds the
    // other's row here.
    if (tx.QueryOne("SELECT 1 FROM fn_season_claims WHERE player_id = ? AND version = ?",
                    {call.playerId, endedVersion})) {
      return FunctionAnswer{"0", {"season reward already collected"}};
    }
    // -1 stands for a player without a rank in that season and is also what the claim row and the
    // ranking key then store.
    const std::int64_t rank = Statistics::Rank(tx, call.playerId, kStatistic, endedVersion).value_or(-1);
    // The bound keeps the cast to int in range; a rank beyond it earns nothing, whatever the
    // settings say.
    const std::int64_t gems = rank > kMaxVersion ? 0 : call.settings.SeasonGemsForRank(static_cast<int>(rank));
    // Written even for 0 gems, so a season without a reward is closed as well and later calls stop
    // at the early test.
    tx.Execute("INSERT INTO fn_season_claims (player_id, version, final_rank, gems, claimed_ms) VALUES (?, ?, ?, ?, ?)",
               {call.playerId, endedVersion, rank, gems, now});
    if (gems > 0) GemWallet::Credit(tx, call.playerId, gems, "season " + std::to_string(endedVersion) + " reward", now);
    const auto stored = KeyValueStore::GetValue(tx, DataTable::ReadOnly, call.playerId, "LeaderboardVersion");
    std::int64_t storedVersion = 0;
    // std::stoll throws on text without a leading number or on one too large. Uncaught, that would
    // abort the claim after the credit, so such a value counts as 0 and is overwritten below.
    try {
      storedVersion = stored ? std::stoll(*stored) : 0;
    } catch (const std::exception&) {
      storedVersion = 0;
    }
    // The key is only ever raised: claiming season 5 late while it holds 8 leaves 8, whereas
    // claiming season 7 while it holds 7 stores 8.
    if (endedVersion + 1 > storedVersion) {
      KeyValueStore::Set(tx, DataTable::ReadOnly, call.playerId, "LeaderboardVersion", std::to_string(endedVersion + 1),
                         now);
    }
    KeyValueStore::Set(tx, DataTable::ReadOnly, call.playerId, "LeaderboardLastMonthRanking", std::to_string(rank),
                       now);
    FunctionAnswer answer{std::to_string(gems), {}};
    if (claimedRank != rank) {
      answer.logs.push_back("client rank " + std::to_string(claimedRank) + " differs from server rank " +
                            std::to_string(rank));
    }
    return answer;
  });
}

}  // namespace backend::server::functions
