/*
 * Validates JSON requests against a player's key-value data and turns them into KeyValueStore
 * calls. Get and Update both parse the whole body before opening a transaction, so a malformed
 * request costs no database work. Get reads whichever table it is given, while Update writes to
 * DataTable::Player alone and holds the player's row while it does. Refusals leave as ApiError,
 * also from inside Update's transaction.
 */
#include "backend/server/core/PlayerDataService.h"

#include <set>

#include "backend/protocol/ApiError.h"
#include "backend/server/core/RowLocking.h"

namespace backend::server {

using protocol::ApiError;
using protocol::ErrorCode;

namespace {

constexpr std::size_t kMaxKeysPerRead = 256;

// Lengths are counted in bytes, so ten two-byte UTF-8 letters use 20 of maxKeyLength. Update
// applies this to set and removed keys alike; Get bounds only the number of keys.
void CheckKey(const std::string& key, const Config::Limits& limits) {
  if (key.empty() || key.size() > static_cast<std::size_t>(limits.maxKeyLength)) {
    throw ApiError(ErrorCode::DataLimitExceeded,
                   "keys must have 1 to " + std::to_string(limits.maxKeyLength) + " bytes");
  }
}

}  // namespace

nlohmann::json PlayerDataService::Get(Database& db, DataTable table, const std::string& playerId,
                                      const nlohmann::json& body) {
  std::vector<std::string> keys;
  // A null list counts as absent, and find on a body that is not an object yields end(), so both
  // leave keys empty.
  if (const auto it = body.find("keys"); it != body.end() && !it->is_null()) {
    if (!it->is_array()) throw ApiError(ErrorCode::InvalidParams, "\"keys\" must be a list of strings");
    if (it->size() > kMaxKeysPerRead) throw ApiError(ErrorCode::DataLimitExceeded, "too many keys in one read");
    for (const auto& key : *it) {
      if (!key.is_string()) throw ApiError(ErrorCode::InvalidParams, "\"keys\" must be a list of strings");
      keys.push_back(key.get<std::string>());
    }
  }
  const auto read = [&](Transaction& tx) { return KeyValueStore::Get(tx, table, playerId, keys); };
  // Keys read in several statements must come from one snapshot (one cloud save, not parts of two).
  const auto data = keys.size() <= KeyValueStore::kKeysPerQuery ? db.WithSingleRead(read) : db.WithReadTransaction(read);
  return {{"data", data}};
}

void PlayerDataService::Update(Database& db, const Config::Limits& limits, const std::string& playerId,
                               const nlohmann::json& body, std::int64_t nowMs) {
  std::vector<std::pair<std::string, std::string>> sets;
  // A set collapses repeats, so a key listed twice counts once towards maxKeysPerUpdate.
  std::set<std::string> removes;
  if (const auto it = body.find("set"); it != body.end() && !it->is_null()) {
    if (!it->is_object()) throw ApiError(ErrorCode::InvalidParams, "\"set\" must map keys to text");
    for (auto entry = it->begin(); entry != it->end(); ++entry) {
      if (!entry.value().is_string()) throw ApiError(ErrorCode::InvalidParams, "\"set\" must map keys to text");
      CheckKey(entry.key(), limits);
      const auto& value = entry.value().get_ref<const std::string&>();
      if (value.size() > static_cast<std::size_t>(limits.maxValueBytes)) {
        throw ApiError(ErrorCode::DataLimitExceeded,
                       "values must have at most " + std::to_string(limits.maxValueBytes) + " bytes");
      }
      sets.emplace_back(entry.key(), value);
    }
  }
  if (const auto it = body.find("remove"); it != body.end() && !it->is_null()) {
    if (!it->is_array()) throw ApiError(ErrorCode::InvalidParams, "\"remove\" must be a list of keys");
    for (const auto& key : *it) {
      if (!key.is_string()) throw ApiError(ErrorCode::InvalidParams, "\"remove\" must be a list of keys");
      CheckKey(key.get<std::string>(), limits);
      removes.insert(key.get<std::string>());
    }
  }
  // Sets and removes share one budget: with a limit of 10, 7 sets and 4 removes make 11 and are
  // refused.
  if (sets.size() + removes.size() > static_cast<std::size_t>(limits.maxKeysPerUpdate)) {
    throw ApiError(ErrorCode::DataLimitExceeded,
                   "at most " + std::to_string(limits.maxKeysPerUpdate) + " keys per update");
  }
  // Removes run before sets below, so without this check the set would silently win.
  for (const auto& [key, value] : sets) {
    if (removes.contains(key)) throw ApiError(ErrorCode::InvalidParams, "a key is both set and removed: " + key);
  }
  db.WithTransaction([&](Transaction& tx) {
    // Two devices saving at once take turns on the player's row instead of aborting each other.
    RowLocking::Use(tx);
    // The lock comes before the writes and the count, so two updates of one player cannot both
    // count before seeing each other's keys.
    if (!RowLocking::LockPlayer(tx, playerId)) throw ApiError(ErrorCode::AccountNotFound, "the account no longer exists");
    for (const auto& key : removes) KeyValueStore::Remove(tx, DataTable::Player, playerId, key);
    for (const auto& [key, value] : sets) KeyValueStore::Set(tx, DataTable::Player, playerId, key, value, nowMs);
    // Counted after the writes, so a full player can swap keys: at a limit of 100, one remove plus
    // one new key stays at 100, while a new key alone makes 101 and throws. Updates that only
    // remove skip the check, so a player above a lowered limit can still shrink.
    if (!sets.empty() && KeyValueStore::CountKeys(tx, DataTable::Player, playerId) > limits.maxKeysPerPlayer) {
      throw ApiError(ErrorCode::DataLimitExceeded,
                     "a player keeps at most " + std::to_string(limits.maxKeysPerPlayer) + " keys");
    }
  });
}

}  // namespace backend::server
