/*
 * Reads and writes string values by player and key in one of two tables of the same shape, chosen
 * by the DataTable argument. Each method builds its statement through Sql and runs it on the
 * transaction it is given, so nothing is committed here and several calls can form one atomic
 * change. Values, player ids and keys travel as bound parameters.
 */
#include "backend/server/core/KeyValueStore.h"

#include <algorithm>

#include "backend/protocol/IsoTime.h"

namespace backend::server {

namespace {

// Table names come from this switch only, never from input.
const char* TableName(DataTable table) { return table == DataTable::Player ? "player_data" : "player_readonly_data"; }

// A table name cannot be a bound parameter, so it is joined into the text: "DELETE FROM " and "
// WHERE player_id = ?" give "DELETE FROM player_data WHERE player_id = ?" for Player.
std::string Sql(DataTable table, const char* before, const char* after) {
  return std::string(before) + TableName(table) + after;
}

}  // namespace

protocol::DataMap KeyValueStore::Get(Transaction& tx, DataTable table, const std::string& playerId,
                                     const std::vector<std::string>& keys) {
  protocol::DataMap out;
  // A caller that filters its key list must handle an empty result itself, or it reads the
  // player's whole map.
  if (keys.empty()) {
    const auto rows =
        tx.Query(Sql(table, "SELECT data_key, value, updated_ms FROM ", " WHERE player_id = ?"), {playerId});
    for (const auto& row : rows) out[row.Text(0)] = {row.Text(1), protocol::IsoTime::Format(row.Int(2))};
    return out;
  }
  // One query for all the keys asked for (the game asks for a dozen at once), in chunks that keep the
  // statement's parameter count small.
  constexpr std::size_t kChunk = kKeysPerQuery;
  std::vector<std::string> wanted;
  for (const auto& key : keys) {
    // Repeated keys are dropped, so they take no parameters. The linear search suits short lists.
    if (std::find(wanted.begin(), wanted.end(), key) == wanted.end()) wanted.push_back(key);
  }
  // 70 distinct keys make statements of 32, 32 and 6 keys. Keys without a row are simply absent
  // from the result.
  for (std::size_t first = 0; first < wanted.size(); first += kChunk) {
    const std::size_t count = std::min(kChunk, wanted.size() - first);
    std::string sql = Sql(table, "SELECT data_key, value, updated_ms FROM ", " WHERE player_id = ? AND data_key IN (");
    SqlParams params{playerId};
    for (std::size_t i = 0; i < count; ++i) {
      sql += i == 0 ? "?" : ", ?";
      params.emplace_back(wanted[first + i]);
    }
    sql += ")";
    for (const auto& row : tx.Query(sql, params)) {
      out[row.Text(0)] = {row.Text(1), protocol::IsoTime::Format(row.Int(2))};
    }
  }
  return out;
}

std::optional<std::string> KeyValueStore::GetValue(Transaction& tx, DataTable table, const std::string& playerId,
                                                   const std::string& key) {
  const auto row =
      tx.QueryOne(Sql(table, "SELECT value FROM ", " WHERE player_id = ? AND data_key = ?"), {playerId, key});
  // Lets the caller tell a missing key from one that holds an empty value.
  if (!row) return std::nullopt;
  return row->Text(0);
}

void KeyValueStore::Set(Transaction& tx, DataTable table, const std::string& playerId, const std::string& key,
                        const std::string& value, std::int64_t nowMs) {
  // One statement both inserts and overwrites, so no prior read is needed. The conflict clause
  // relies on a unique constraint over (player_id, data_key).
  tx.Execute(
      Sql(table, "INSERT INTO ",
          " (player_id, data_key, value, updated_ms) VALUES (?, ?, ?, ?) "
          "ON CONFLICT (player_id, data_key) DO UPDATE SET value = excluded.value, updated_ms = excluded.updated_ms"),
      {playerId, key, value, nowMs});
}

bool KeyValueStore::Remove(Transaction& tx, DataTable table, const std::string& playerId, const std::string& key) {
  return tx.Execute(Sql(table, "DELETE FROM ", " WHERE player_id = ? AND data_key = ?"), {playerId, key}) > 0;
}

std::int64_t KeyValueStore::CountKeys(Transaction& tx, DataTable table, const std::string& playerId) {
  const auto row = tx.QueryOne(Sql(table, "SELECT COUNT(*) FROM ", " WHERE player_id = ?"), {playerId});
  return row ? row->Int(0) : 0;
}

}  // namespace backend::server
