/*
 * Accumulates per-player totals for each statistic and version, and reads them back as values,
 * ranks and leaderboard pages. Rank, TopRows and RanksBefore each spell out the same order: higher
 * value first, then the earlier update, then the smaller player id. A change to one must be made
 * in all three, or a player's rank and place on the page disagree.
 */
#include "backend/server/core/Statistics.h"

namespace backend::server {

// Returns the new total. The first call inserts delta as the value, later ones add to it in the
// same statement, so concurrent adds are not lost. Each call also moves updated_ms, which puts the
// player behind others already at the same total.
std::int64_t Statistics::Add(Transaction& tx, const std::string& playerId, const std::string& statistic,
                             std::int64_t version, std::int64_t delta, std::int64_t nowMs) {
  const auto row = tx.QueryOne(
      "INSERT INTO statistics (statistic, version, player_id, value, updated_ms) VALUES (?, ?, ?, ?, ?) "
      "ON CONFLICT (statistic, version, player_id) DO UPDATE SET value = statistics.value + excluded.value, "
      "updated_ms = excluded.updated_ms RETURNING value",
      {statistic, version, playerId, delta, nowMs});
  return row ? row->Int(0) : 0;
}

std::int64_t Statistics::Get(Transaction& tx, const std::string& playerId, const std::string& statistic,
                             std::int64_t version) {
  const auto row = tx.QueryOne("SELECT value FROM statistics WHERE statistic = ? AND version = ? AND player_id = ?",
                               {statistic, version, playerId});
  // A player without a row reads as 0 here, whereas Rank and RowOf return nullopt.
  return row ? row->Int(0) : 0;
}

std::optional<std::int64_t> Statistics::Rank(Transaction& tx, const std::string& playerId, const std::string& statistic,
                                             std::int64_t version) {
  const auto mine =
      tx.QueryOne("SELECT value, updated_ms FROM statistics WHERE statistic = ? AND version = ? AND player_id = ?",
                  {statistic, version, playerId});
  if (!mine) return std::nullopt;
  const std::int64_t value = mine->Int(0);
  const std::int64_t updated = mine->Int(1);
  // The rank is the number of rows ahead, so it starts at 0. With scores 50 (updated at 100), 50
  // (at 200) and 30, the second player has one row ahead and gets 1.
  const auto ahead = tx.QueryOne(
      "SELECT COUNT(*) FROM statistics WHERE statistic = ? AND version = ? AND (value > ? OR (value = ? AND "
      "(updated_ms < ? OR (updated_ms = ? AND player_id < ?))))",
      {statistic, version, value, value, updated, updated, playerId});
  return ahead ? ahead->Int(0) : 0;
}

std::vector<Statistics::Row> Statistics::TopRows(Transaction& tx, const std::string& statistic,
                                                 std::int64_t version, std::int64_t start, std::int64_t max) {
  // The player id as last sort key leaves no ties, so consecutive LIMIT and OFFSET pages neither
  // repeat nor skip rows while the data is unchanged.
  const auto rows = tx.Query(
      "SELECT s.player_id, s.value, s.updated_ms, p.display_name FROM statistics s "
      "JOIN players p ON p.player_id = s.player_id "
      "WHERE s.statistic = ? AND s.version = ? ORDER BY s.value DESC, s.updated_ms, s.player_id LIMIT ? OFFSET ?",
      {statistic, version, max, start});
  std::vector<Row> out;
  out.reserve(rows.size());
  for (const auto& row : rows) out.push_back({row.Text(0), row.Int(1), row.Int(2), row.Text(3)});
  return out;
}

std::optional<Statistics::Row> Statistics::RowOf(Transaction& tx, const std::string& playerId,
                                                 const std::string& statistic, std::int64_t version) {
  const auto row = tx.QueryOne(
      "SELECT s.value, s.updated_ms, p.display_name FROM statistics s JOIN players p ON p.player_id = s.player_id "
      "WHERE s.statistic = ? AND s.version = ? AND s.player_id = ?",
      {statistic, version, playerId});
  if (!row) return std::nullopt;
  return Row{playerId, row->Int(0), row->Int(1), row->Text(2)};
}

// A strict order fit for std::sort: two rows equal in all three fields give false both ways.
bool Statistics::RanksBefore(const Row& a, const Row& b) {
  if (a.value != b.value) return a.value > b.value;
  if (a.updatedMs != b.updatedMs) return a.updatedMs < b.updatedMs;
  return a.playerId < b.playerId;
}

std::vector<protocol::LeaderboardEntry> Statistics::Top(Transaction& tx, const std::string& statistic,
                                                        std::int64_t version, std::int64_t start, std::int64_t max) {
  std::vector<protocol::LeaderboardEntry> entries;
  // Zero-based like Rank: start 20 with three rows yields positions 20, 21 and 22.
  std::int64_t position = start;
  for (auto& row : TopRows(tx, statistic, version, start, max)) {
    entries.push_back({position++, row.value, std::move(row.displayName), std::move(row.playerId)});
  }
  return entries;
}

}  // namespace backend::server
