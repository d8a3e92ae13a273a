/*
 * Carries out the operator's actions directly on the database that the servers use. Each method
 * opens one transaction and takes the time from the shared clock inside it, so a frozen test clock
 * applies here as well. Changes to a single player check the account and lock the player before
 * they write, while the show methods only read and build JSON. A refusal is thrown, and RunAdmin
 * prints it.
 */
#include "backend/server/admin/AdminCommands.h"

#include <stdexcept>

#include "backend/protocol/IsoTime.h"
#include "backend/server/core/KeyValueStore.h"
#include "backend/server/core/Statistics.h"
#include "backend/server/core/functions/FunctionPlayer.h"
#include "backend/server/core/functions/GameVersions.h"
#include "backend/server/core/functions/GemWallet.h"
#include "backend/server/core/functions/OperatorQueue.h"
#include "backend/server/core/functions/SeasonFunctions.h"
#include "backend/server/core/functions/UtcCalendar.h"

namespace backend::server {

using functions::FunctionPlayer;
using functions::OperatorQueue;

namespace {

constexpr int kLedgerRowsShown = 20;
constexpr int kSeasonRowsShown = 10;

// Keeps "never happened" apart from a real time: a NULL column becomes JSON null, where formatting
// a 0 would show a date in 1970.
nlohmann::json IsoOrNull(const SqlRow& row, std::size_t column) {
  return row.IsNull(column) ? nlohmann::json(nullptr) : nlohmann::json(protocol::IsoTime::Format(row.Int(column)));
}

}  // namespace

// The database, clock and seasons are held by reference and must outlive this object; the settings
// are its own.
AdminCommands::AdminCommands(Database& database, const ServerClock& clock, const SeasonCalendar& seasons,
                             functions::FunctionSettings settings)
    : m_Database(database), m_Clock(clock), m_Seasons(seasons), m_Settings(std::move(settings)) {}

// Takes the caller's transaction, so the check and the write that follows belong to the same unit.
void AdminCommands::RequirePlayer(Transaction& tx, const std::string& playerId) const {
  if (!tx.QueryOne("SELECT 1 FROM players WHERE player_id = ?", {playerId})) {
    throw std::invalid_argument("no player " + playerId);
  }
}

std::int64_t AdminCommands::GrantGems(const std::string& playerId, std::int64_t gems) {
  return m_Database.WithTransaction([&](Transaction& tx) {
    FunctionPlayer::UseRowLocking(tx);
    // Checked before the lock and the grant, so an unknown id throws before anything is queued.
    RequirePlayer(tx, playerId);
    FunctionPlayer::Lock(tx, playerId);
    // The clock is read after the lock is held, so time spent waiting for the lock does not make
    // the timestamp old.
    return OperatorQueue::AddGemGrant(tx, playerId, gems, m_Clock.NowMs(tx));
  });
}

void AdminCommands::QueueCommand(const std::string& playerId, const std::string& command) {
  m_Database.WithTransaction([&](Transaction& tx) {
    FunctionPlayer::UseRowLocking(tx);
    RequirePlayer(tx, playerId);
    // The same order as in GrantGems: account check, lock, then write.
    FunctionPlayer::Lock(tx, playerId);
    OperatorQueue::PushCommand(tx, playerId, command, m_Clock.NowMs(tx));
  });
}

nlohmann::json AdminCommands::ShowPlayer(const std::string& playerId) {
  return m_Database.WithReadTransaction([&](Transaction& tx) {
    const auto player = tx.QueryOne(
        "SELECT display_name, created_ms, last_login_ms, deletion_marked_ms FROM players WHERE player_id = ?",
        {playerId});
    if (!player) throw std::invalid_argument("no player " + playerId);
    // Read once, so the daily reward and the season below are judged at the same instant.
    const std::int64_t now = m_Clock.NowMs(tx);
    nlohmann::json out;
    out["playerId"] = playerId;
    out["displayName"] = player->Text(0);
    out["created"] = IsoOrNull(*player, 1);
    out["lastLogin"] = IsoOrNull(*player, 2);
    out["deletionMarked"] = IsoOrNull(*player, 3);

    // A player may have an account and no row here yet; the fields then show 0 or false instead of
    // failing.
    const auto state = tx.QueryOne(
        "SELECT gems, gems_granted, pending_gems, rated, daily_claim_day, login_streak, login_days "
        "FROM fn_players WHERE player_id = ?",
        {playerId});
    out["gems"] = state ? state->Int(0) : 0;
    out["totalGems"] = state ? state->Int(1) : 0;
    out["pendingGemGrant"] = state ? state->Int(2) : 0;
    out["hasRated"] = state && state->Int(3) != 0;
    // The claim is stored as a day number, and NULL means no claim. With 20500 stored and 20501 as
    // the current number, the answer is false.
    out["dailyRewardClaimedToday"] =
        state && !state->IsNull(4) && state->Int(4) == functions::UtcCalendar::DayNumber(now);
    out["dailyLoginStreak"] = state ? state->Int(5) : 0;
    out["loginDays"] = state ? state->Int(6) : 0;

    const std::int64_t season = m_Seasons.VersionAt(now);
    out["season"] = season;
    // Points belong to one season version, so those of earlier seasons are not counted in.
    out["seasonPoints"] = Statistics::Get(tx, playerId, functions::SeasonFunctions::kStatistic, season);

    out["commands"] = nlohmann::json::array();
    // Ordered by seq, so the commands appear in the order of their sequence numbers.
    for (const auto& row : tx.Query("SELECT command FROM fn_commands WHERE player_id = ? ORDER BY seq", {playerId})) {
      out["commands"].push_back(row.Text(0));
    }
    out["seasonClaims"] = nlohmann::json::array();
    for (const auto& row :
         tx.Query("SELECT version, final_rank, gems FROM fn_season_claims WHERE player_id = ? ORDER BY version",
                  {playerId})) {
      out["seasonClaims"].push_back({{"version", row.Int(0)}, {"rank", row.Int(1)}, {"gems", row.Int(2)}});
    }
    out["ledger"] = nlohmann::json::array();
    // Newest first, so the limit cuts off the oldest rows: of 50 entries, the 20 with the highest
    // seq are shown.
    for (const auto& row : tx.Query("SELECT seq, delta, balance, reason, created_ms FROM fn_gem_ledger "
                                    "WHERE player_id = ? ORDER BY seq DESC LIMIT ?",
                                    {playerId, std::int64_t{kLedgerRowsShown}})) {
      out["ledger"].push_back({{"seq", row.Int(0)},
                               {"delta", row.Int(1)},
                               {"balance", row.Int(2)},
                               {"reason", row.Text(3)},
                               {"at", protocol::IsoTime::Format(row.Int(4))}});
    }
    out["readOnlyData"] = nlohmann::json::object();
    for (const auto& [key, record] : KeyValueStore::Get(tx, DataTable::ReadOnly, playerId, {})) {
      out["readOnlyData"][key] = record.value;
    }
    return out;
  });
}

// No player is involved, so there is no account check and no player lock.
void AdminCommands::SetVersion(const std::string& osType, const std::string& version) {
  m_Database.WithTransaction(
      [&](Transaction& tx) { functions::GameVersions::Set(tx, osType, version, m_Clock.NowMs(tx)); });
}

nlohmann::json AdminCommands::ShowSeason() {
  return m_Database.WithReadTransaction([&](Transaction& tx) {
    const std::int64_t now = m_Clock.NowMs(tx);
    const std::int64_t version = m_Seasons.VersionAt(now);
    nlohmann::json out;
    out["now"] = protocol::IsoTime::Format(now);
    out["version"] = version;
    out["start"] = protocol::IsoTime::Format(m_Seasons.SeasonStartMs(version));
    // A season ends where the next one starts: the end shown for version 3 is the start of version
    // 4.
    out["end"] = protocol::IsoTime::Format(m_Seasons.SeasonStartMs(version + 1));
    out["maintenance"] = functions::UtcCalendar::InMonthStartWindow(now, m_Settings.maintenanceMinutes);
    // Counts every row of the season, while the list below stops at ten: with 57 players,
    // "players" is 57 and "top" has 10 rows.
    const auto count = tx.QueryOne("SELECT COUNT(*) FROM statistics WHERE statistic = ? AND version = ?",
                                   {functions::SeasonFunctions::kStatistic, version});
    out["players"] = count ? count->Int(0) : 0;
    out["top"] = nlohmann::json::array();
    for (const auto& entry :
         Statistics::Top(tx, functions::SeasonFunctions::kStatistic, version, 0, kSeasonRowsShown)) {
      out["top"].push_back({{"position", entry.position},
                            {"value", entry.value},
                            {"displayName", entry.displayName},
                            {"playerId", entry.playerId}});
    }
    return out;
  });
}

nlohmann::json AdminCommands::PurgeDeleted() {
  return m_Database.WithTransaction([&](Transaction& tx) {
    // The setting is in seconds and the marks are in milliseconds. With a grace of 86400 seconds
    // the cutoff lies 86,400,000 ms back, and a mark exactly at the cutoff is already purged.
    const std::int64_t cutoff = m_Clock.NowMs(tx) - m_Settings.deletionGraceSeconds * 1000;
    nlohmann::json purged = nlohmann::json::array();
    const auto rows = tx.Query(
        "SELECT player_id FROM players WHERE deletion_marked_ms IS NOT NULL AND deletion_marked_ms <= ? "
        "ORDER BY player_id",
        {cutoff});
    // All deletions share the transaction, so a failure part-way removes no account and answers no
    // ids.
    for (const auto& row : rows) {
      // Every table of player data references players with ON DELETE CASCADE.
      tx.Execute("DELETE FROM players WHERE player_id = ?", {row.Text(0)});
      purged.push_back(row.Text(0));
    }
    return purged;
  });
}

void AdminCommands::SetClock(std::optional<std::int64_t> unixMs) {
  // Refused before a transaction is opened, so outside test mode nothing is written.
  if (!m_Clock.IsTestMode()) {
    throw std::invalid_argument("the test clock can only be set in test mode (--test-mode)");
  }
  // The instant is stored in the database, not in this process, so it still holds after the
  // command exits.
  m_Database.WithTransaction([&](Transaction& tx) { ServerClock::SetTestClock(tx, unixMs); });
}

}  // namespace backend::server
