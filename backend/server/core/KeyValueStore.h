#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/protocol/DataRecord.h"
#include "backend/server/storage/Transaction.h"

namespace backend::server {

// Which of a player's two key/value maps: the player's own data (the client writes it through
// /v1/data/update) or the read-only data (only server code writes it, e.g. "GemAmount").
enum class DataTable { Player, ReadOnly };

// Plain reads and writes of a player's key/value data inside the caller's transaction. No bounds are checked
// here: the HTTP update applies the configured limits before it calls in.
class KeyValueStore {
 public:
  // The named keys that exist (all keys when `keys` is empty).
  // Get reads this many distinct keys, or all of them, in one statement.
  static constexpr std::size_t kKeysPerQuery = 32;
  static protocol::DataMap Get(Transaction& tx, DataTable table, const std::string& playerId,
                               const std::vector<std::string>& keys);
  static std::optional<std::string> GetValue(Transaction& tx, DataTable table, const std::string& playerId,
                                             const std::string& key);
  static void Set(Transaction& tx, DataTable table, const std::string& playerId, const std::string& key,
                  const std::string& value, std::int64_t nowMs);
  // True when the key existed.
  static bool Remove(Transaction& tx, DataTable table, const std::string& playerId, const std::string& key);
  static std::int64_t CountKeys(Transaction& tx, DataTable table, const std::string& playerId);
};

}  // namespace backend::server
