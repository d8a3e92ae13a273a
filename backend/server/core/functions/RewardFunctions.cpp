/*
 * Each reward takes two passes: a read transaction turns away calls for which nothing is due, then
 * the same test is repeated under the player's lock as the WHERE of an UPDATE. The first pass only
 * spares the lock; the changed-row count decides, so of two calls that both pass the first test
 * one is paid. The mark and the ledger credit share a transaction. Amounts come from the settings,
 * and an amount of 0 still uses up the claim but writes no ledger entry.
 */
#include "backend/server/core/functions/RewardFunctions.h"

#include "backend/server/core/KeyValueStore.h"
#include "backend/server/core/functions/FunctionPlayer.h"
#include "backend/server/core/functions/GemWallet.h"
#include "backend/server/core/functions/UtcCalendar.h"

namespace backend::server::functions {

namespace {

FunctionAnswer Gems(std::int64_t gems) { return {std::to_string(gems), {}}; }

}  // namespace

void RewardFunctions::Register(FunctionRegistry& registry) {
  registry.Add("ClaimDailyReward", ClaimDailyReward);
  registry.Add("FinishWatchGemAd", FinishWatchGemAd);
  registry.Add("RateGame", RateGame);
}

FunctionAnswer RewardFunctions::ClaimDailyReward(const FunctionCall& call) {
  // The client always says it watched the advert; the flag is checked for shape and changes nothing.
  (void)call.args.BoolOr("watchAd", true);
  const bool claimedToday = call.server.database.WithReadTransaction([&](Transaction& tx) {
    const auto day =
        FunctionPlayer::Peek(tx, call.playerId, "SELECT daily_claim_day FROM fn_players WHERE player_id = ?");
    // Comparing with >= instead of == also refuses when the clock has stepped back: a claim stored
    // for day 101 blocks day 100 as well.
    return day && *day >= UtcCalendar::DayNumber(call.server.clock.NowMs(tx));
  });
  if (claimedToday) return Gems(0);
  return FunctionPlayer::Locked(call.server, call.playerId, [&](Transaction& tx, std::int64_t now) {
    const std::int64_t today = UtcCalendar::DayNumber(now);
    // Test and mark in one statement. NULL needs its own branch because a comparison with NULL is
    // not true in SQL. With day 100 stored, the first call on day 101 changes one row and the
    // second none.
    const auto claimed = tx.Execute(
        "UPDATE fn_players SET daily_claim_day = ? WHERE player_id = ? AND (daily_claim_day IS NULL OR daily_claim_day "
        "< ?)",
        {today, call.playerId, today});
    if (claimed != 1) return Gems(0);
    KeyValueStore::Set(tx, DataTable::ReadOnly, call.playerId, "CanClaimDailyReward", "0", now);
    const std::int64_t gems = call.settings.dailyGems;
    if (gems > 0) GemWallet::Credit(tx, call.playerId, gems, "daily reward", now);
    return Gems(gems);
  });
}

FunctionAnswer RewardFunctions::FinishWatchGemAd(const FunctionCall& call) {
  const bool coolingDown = call.server.database.WithReadTransaction([&](Transaction& tx) {
    const std::int64_t now = call.server.clock.NowMs(tx);
    const auto last = FunctionPlayer::Peek(tx, call.playerId, "SELECT gem_ad_ms FROM fn_players WHERE player_id = ?");
    // With a cooldown of 300 seconds and now at 1000000, a last advert at 800000 is still cooling
    // down, while one at exactly 700000 is due. A stamp later than now does not count, or a clock
    // set back would lock the player out until it caught up.
    return last && *last <= now && *last > now - call.settings.advertCooldownSeconds * 1000;
  });
  if (coolingDown) return Gems(0);
  return FunctionPlayer::Locked(call.server, call.playerId, [&](Transaction& tx, std::int64_t now) {
    const std::int64_t readyBefore = now - call.settings.advertCooldownSeconds * 1000;
    // The three branches are never watched, cooled down and stamped in the future; they must stay
    // the exact opposite of the test above. The new stamp also replaces a future one.
    const auto paid = tx.Execute(
        "UPDATE fn_players SET gem_ad_ms = ? WHERE player_id = ? AND (gem_ad_ms IS NULL OR gem_ad_ms <= ? OR gem_ad_ms "
        "> ?)",
        {now, call.playerId, readyBefore, now});
    if (paid != 1) return Gems(0);
    const std::int64_t gems = call.settings.advertGems;
    if (gems > 0) GemWallet::Credit(tx, call.playerId, gems, "gem advert", now);
    return Gems(gems);
  });
}

FunctionAnswer RewardFunctions::RateGame(const FunctionCall& call) {
  const bool addGem = call.args.BoolOr("addGem", true);
  const bool rated = call.server.database.WithReadTransaction([&](Transaction& tx) {
    return FunctionPlayer::Peek(tx, call.playerId, "SELECT rated FROM fn_players WHERE player_id = ?").value_or(0) != 0;
  });
  if (rated) return Gems(0);
  return FunctionPlayer::Locked(call.server, call.playerId, [&](Transaction& tx, std::int64_t now) {
    const auto first = tx.Execute("UPDATE fn_players SET rated = 1 WHERE player_id = ? AND rated = 0", {call.playerId});
    if (first != 1) return Gems(0);
    KeyValueStore::Set(tx, DataTable::ReadOnly, call.playerId, "HasRatedGame", "1", now);
    // The account is marked as rated before this choice, so a call with addGem false uses up the
    // reward: a later call with true answers "0".
    const std::int64_t gems = addGem ? call.settings.ratingGems : 0;
    if (gems > 0) GemWallet::Credit(tx, call.playerId, gems, "rating reward", now);
    return Gems(gems);
  });
}

}  // namespace backend::server::functions
