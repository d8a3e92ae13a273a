#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "backend/server/core/Config.h"
#include "backend/server/core/KeyValueStore.h"
#include "backend/server/storage/Database.h"

namespace backend::server {

// The client's view of its data: reads of either table, and bounded updates of its own data.
class PlayerDataService {
 public:
  // body {"keys": [...]} (absent or empty: every key) -> {"data": {KEY: {"value", "updated"}}}.
  static nlohmann::json Get(Database& db, DataTable table, const std::string& playerId, const nlohmann::json& body);
  // body {"set": {KEY: TEXT}, "remove": [KEY]}; all or nothing. InvalidParams for a malformed body,
  // DataLimitExceeded over the configured bounds.
  static void Update(Database& db, const Config::Limits& limits, const std::string& playerId,
                     const nlohmann::json& body, std::int64_t nowMs);
};

}  // namespace backend::server
