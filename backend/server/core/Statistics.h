#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/protocol/LeaderboardResult.h"
#include "backend/server/storage/Transaction.h"

namespace backend::server {

// Statistic values per player per version (for "GlobalPoint" the version is the season, see SeasonCalendar),
// inside the caller's transaction. Rank order: value descending, then the earlier update, then player id.
class Statistics {
 public:
  struct Row {
    std::string playerId;
    std::int64_t value = 0;
    std::int64_t updatedMs = 0;
    std::string displayName;
  };

  // Adds delta (may be negative) to the player's value in that version, creating it at 0; answers the new value.
  static std::int64_t Add(Transaction& tx, const std::string& playerId, const std::string& statistic,
                          std::int64_t version, std::int64_t delta, std::int64_t nowMs);
  // 0 when the player has no value in that version.
  static std::int64_t Get(Transaction& tx, const std::string& playerId, const std::string& statistic,
                          std::int64_t version);
  // 0-based position, nullopt when the player has no value in that version.
  static std::optional<std::int64_t> Rank(Transaction& tx, const std::string& playerId, const std::string& statistic,
                                          std::int64_t version);
  // Rows start..start+max-1 in rank order, with display names and update times.
  static std::vector<Row> TopRows(Transaction& tx, const std::string& statistic, std::int64_t version,
                                  std::int64_t start, std::int64_t max);
  // The player's row in that version, nullopt when the player has no value there.
  static std::optional<Row> RowOf(Transaction& tx, const std::string& playerId, const std::string& statistic,
                                  std::int64_t version);
  // The rank order.
  static bool RanksBefore(const Row& a, const Row& b);
  // Rows start..start+max-1 in rank order, with display names.
  static std::vector<protocol::LeaderboardEntry> Top(Transaction& tx, const std::string& statistic,
                                                     std::int64_t version, std::int64_t start, std::int64_t max);
};

}  // namespace backend::server
