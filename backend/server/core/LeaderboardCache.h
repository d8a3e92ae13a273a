#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/protocol/LeaderboardResult.h"
#include "backend/server/core/Statistics.h"
#include "backend/server/storage/Database.h"

namespace backend::server {

// The top rows of each season, read from the database at most once per `maxAge` per instance instead of on
// every request. The caller's own row is always read live and put in its place, so a player who just scored
// sees it at once; everyone else's rows may be up to maxAge old. Requests reaching below the cached rows read
// the database directly.
class LeaderboardCache {
 public:
  LeaderboardCache(std::chrono::milliseconds maxAge, std::int64_t cachedRows);

  std::vector<protocol::LeaderboardEntry> Get(Database& db, const std::string& statistic, std::int64_t version,
                                              std::int64_t start, std::int64_t max, const std::string& callerId);
  // The same entries as a JSON array. Whoever is not among the cached rows and not ranked into them (almost
  // every caller) gets them from text made once per snapshot instead of building and writing them again.
  std::string GetJson(Database& db, const std::string& statistic, std::int64_t version, std::int64_t start,
                      std::int64_t max, const std::string& callerId);

 private:
  using Clock = std::chrono::steady_clock;
  struct Snapshot {
    std::vector<Statistics::Row> rows;
    std::vector<std::string> texts;  // each row as its JSON entry, at its position in rows
    Clock::time_point builtAt;
  };
  struct Board {
    std::mutex buildMutex;  // one rebuild at a time; the others answer from the snapshot they find
    std::shared_ptr<const Snapshot> snapshot;  // guarded by m_Mutex
  };

  std::shared_ptr<Board> BoardFor(const std::string& statistic, std::int64_t version);
  std::shared_ptr<const Snapshot> Current(Database& db, Board& board, const std::string& statistic,
                                          std::int64_t version);
  [[nodiscard]] bool Cached(std::int64_t start, std::int64_t max) const;
  // The caller's live row, or nullopt (no caller, or no row this season).
  static std::optional<Statistics::Row> LiveRow(Database& db, const std::string& callerId, const std::string& statistic,
                                                std::int64_t version);
  // True when putting the caller's live row in its place leaves the cached rows as they are.
  [[nodiscard]] bool LeavesRowsAlone(const Snapshot& snapshot, const std::string& callerId,
                                     const std::optional<Statistics::Row>& live) const;
  // The cached rows with the caller's own row in its live place, cut to [start, start + max).
  [[nodiscard]] std::vector<protocol::LeaderboardEntry> Place(const Snapshot& snapshot, const std::string& callerId,
                                                              const std::optional<Statistics::Row>& live,
                                                              std::int64_t start, std::int64_t max) const;

  const std::chrono::milliseconds m_MaxAge;
  const std::int64_t m_CachedRows;
  std::mutex m_Mutex;
  std::map<std::pair<std::string, std::int64_t>, std::shared_ptr<Board>> m_Boards;
};

}  // namespace backend::server
