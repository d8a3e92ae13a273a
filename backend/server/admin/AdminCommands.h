#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/server/core/SeasonCalendar.h"
#include "backend/server/core/ServerClock.h"
#include "backend/server/core/functions/FunctionSettings.h"
#include "backend/server/storage/Database.h"

namespace backend::server {

// The operator's actions on one database, each in one transaction. A refused action throws
// std::invalid_argument with the reason (unknown player, bad amount, ...).
class AdminCommands {
 public:
  AdminCommands(Database& database, const ServerClock& clock, const SeasonCalendar& seasons,
                functions::FunctionSettings settings);

  // Adds to the player's pending "CustomGemAdd"; answers the pending total.
  std::int64_t GrantGems(const std::string& playerId, std::int64_t gems);
  // Queues a one-shot "CustomCall".
  void QueueCommand(const std::string& playerId, const std::string& command);
  nlohmann::json ShowPlayer(const std::string& playerId);
  void SetVersion(const std::string& osType, const std::string& version);
  nlohmann::json ShowSeason();
  // Removes every account whose deletion mark is older than the grace period; answers their ids.
  nlohmann::json PurgeDeleted();
  // Test mode only: freezes the test clock at the instant (or clears it with nullopt).
  void SetClock(std::optional<std::int64_t> unixMs);

 private:
  void RequirePlayer(Transaction& tx, const std::string& playerId) const;

  Database& m_Database;
  const ServerClock& m_Clock;
  const SeasonCalendar& m_Seasons;
  functions::FunctionSettings m_Settings;
};

}  // namespace backend::server
