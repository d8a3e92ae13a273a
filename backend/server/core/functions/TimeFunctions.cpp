/*
 * Answers a player's clock requests: the server time, the time with a once-per-day flag, and the
 * seconds since a stored game start. Register binds the handlers to their call names, and the
 * player's fn_players row holds the state between calls. A timestamp request first looks at that
 * row in a plain read and enters FunctionPlayer::Locked only when the day may be new; there
 * TakeNewDayVerdict updates the login counts and copies them to the player's ReadOnly data.
 */
#include "backend/server/core/functions/TimeFunctions.h"

#include "backend/server/core/KeyValueStore.h"
#include "backend/server/core/functions/FunctionPlayer.h"
#include "backend/server/core/functions/UtcCalendar.h"

namespace backend::server::functions {

namespace {

// The new-day verdict: true at the player's first timestamp request of a server day. The login counts are
// the run of consecutive days ending today, the run before it, and the mean run length.
bool TakeNewDayVerdict(Transaction& tx, const std::string& playerId, std::int64_t nowMs) {
  const std::int64_t today = UtcCalendar::DayNumber(nowMs);
  const auto row = tx.QueryOne(
      "SELECT last_login_day, login_streak, login_streak_last, login_days, login_runs, daily_claim_day "
      "FROM fn_players WHERE player_id = ?",
      {playerId});
  if (!row) return false;
  // A stored day later than today, as after a clock set back, also answers false, so no day is
  // counted twice.
  if (!row->IsNull(0) && row->Int(0) >= today) return false;

  std::int64_t streak = row->Int(1);
  std::int64_t streakLast = row->Int(2);
  std::int64_t days = row->Int(3) + 1;
  std::int64_t runs = row->Int(4);
  // With day 100 stored, today 101 lengthens the run. Today 103 after a run of 4 sets streakLast
  // to 4 and streak to 1, and adds a run. A null day, the first login, also takes the else branch.
  if (!row->IsNull(0) && row->Int(0) == today - 1) {
    ++streak;
  } else {
    if (streak > 0) streakLast = streak;
    streak = 1;
    ++runs;
  }
  tx.Execute(
      "UPDATE fn_players SET last_login_day = ?, login_streak = ?, login_streak_last = ?, login_days = ?, "
      "login_runs = ? WHERE player_id = ?",
      {today, streak, streakLast, days, runs, playerId});
  const bool canClaim = row->IsNull(5) || row->Int(5) < today;
  KeyValueStore::Set(tx, DataTable::ReadOnly, playerId, "CanClaimDailyReward", canClaim ? "1" : "0", nowMs);
  KeyValueStore::Set(tx, DataTable::ReadOnly, playerId, "DailyLoginCount", std::to_string(streak), nowMs);
  KeyValueStore::Set(tx, DataTable::ReadOnly, playerId, "DailyLoginCountLast", std::to_string(streakLast), nowMs);
  // Integer division drops the fraction: 7 days in 3 runs gives 2. A first login has already
  // raised runs above, so the divisor is not zero then.
  KeyValueStore::Set(tx, DataTable::ReadOnly, playerId, "DailyLoginCountAverage", std::to_string(days / runs), nowMs);
  return true;
}

}  // namespace

void TimeFunctions::Register(FunctionRegistry& registry) {
  registry.Add("GetServerTimeNow", GetServerTimeNow);
  registry.Add("GetServerTimestamp", GetServerTimestamp);
  registry.Add("GetGameStartTimestamp", GetGameStartTimestamp);
  registry.Add("SetGameStartTimestamp", SetGameStartTimestamp);
}

FunctionAnswer TimeFunctions::GetServerTimeNow(const FunctionCall& call) {
  return {UtcCalendar::ColonText(call.server.clock.NowMs()), {}};
}

FunctionAnswer TimeFunctions::GetServerTimestamp(const FunctionCall& call) {
  // Every request after the day's first answers "false" without the write lock.
  const auto seenToday = call.server.database.WithSingleRead([&](Transaction& tx) -> std::optional<std::int64_t> {
    const std::int64_t now = call.server.clock.NowMs(tx);
    const auto day =
        FunctionPlayer::Peek(tx, call.playerId, "SELECT last_login_day FROM fn_players WHERE player_id = ?");
    if (day && *day >= UtcCalendar::DayNumber(now)) return now;
    return std::nullopt;
  });
  if (seenToday) return {UtcCalendar::ColonText(*seenToday) + ":false", {}};
  // The verdict reads the day again inside Locked, so if another request of this player took it
  // after the read above, this one answers false.
  return FunctionPlayer::Locked(call.server, call.playerId, [&](Transaction& tx, std::int64_t now) {
    const bool newDay = TakeNewDayVerdict(tx, call.playerId, now);
    return FunctionAnswer{UtcCalendar::ColonText(now) + (newDay ? ":true" : ":false"), {}};
  });
}

FunctionAnswer TimeFunctions::GetGameStartTimestamp(const FunctionCall& call) {
  return call.server.database.WithSingleRead([&](Transaction& tx) {
    const std::int64_t now = call.server.clock.NowMs(tx);
    const auto row = tx.QueryOne("SELECT game_start_ms FROM fn_players WHERE player_id = ?", {call.playerId});
    // Zero covers a missing row and an unset start too; otherwise whole seconds count, so 2,999 ms
    // gives 1 less than 3.
    std::int64_t seconds = 0;
    // A stored instant after "now" (a test clock set back) counts as no time passed.
    if (row && !row->IsNull(0) && now > row->Int(0)) seconds = (now - row->Int(0)) / 1000;
    return FunctionAnswer{std::to_string(seconds), {}};
  });
}

FunctionAnswer TimeFunctions::SetGameStartTimestamp(const FunctionCall& call) {
  FunctionPlayer::Locked(call.server, call.playerId, [&](Transaction& tx, std::int64_t now) {
    tx.Execute("UPDATE fn_players SET game_start_ms = ? WHERE player_id = ?", {now, call.playerId});
  });
  return {};
}

}  // namespace backend::server::functions
