#include "backend/server/core/LeaderboardCache.h"

#include <algorithm>

namespace backend::server {

namespace {

// Any statistic name and version may be asked for: keep a bounded number of boards.
constexpr std::size_t kMaxBoards = 64;

}  // namespace

LeaderboardCache::LeaderboardCache(std::chrono::milliseconds maxAge, std::int64_t cachedRows)
    : m_MaxAge(maxAge), m_CachedRows(cachedRows) {}

std::shared_ptr<LeaderboardCache::Board> LeaderboardCache::BoardFor(const std::string& statistic,
                                                                   std::int64_t version) {
  const std::lock_guard lock(m_Mutex);
  auto key = std::make_pair(statistic, version);
  if (const auto it = m_Boards.find(key); it != m_Boards.end()) return it->second;
  if (m_Boards.size() >= kMaxBoards) m_Boards.clear();
  auto board = std::make_shared<Board>();
  m_Boards.emplace(std::move(key), board);
  return board;
}

std::shared_ptr<const LeaderboardCache::Snapshot> LeaderboardCache::Current(Database& db, Board& board,
                                                                           const std::string& statistic,
                                                                           std::int64_t version) {
  const auto fresh = [&](const std::shared_ptr<const Snapshot>& s) {
    return s && Clock::now() - s->builtAt < m_MaxAge;
  };
  std::shared_ptr<const Snapshot> found;
  {
    const std::lock_guard lock(m_Mutex);
    found = board.snapshot;
  }
  if (fresh(found)) return found;
  // A stale snapshot is served while another request rebuilds it; with none at all, wait for the builder.
  std::unique_lock build(board.buildMutex, std::defer_lock);
  if (found) {
    if (!build.try_lock()) return found;
  } else {
    build.lock();
  }
  {
    const std::lock_guard lock(m_Mutex);
    found = board.snapshot;
  }
  if (fresh(found)) return found;
  auto rebuilt = std::make_shared<Snapshot>();
  rebuilt->rows = db.WithReadTransaction(
      [&](Transaction& tx) { return Statistics::TopRows(tx, statistic, version, 0, m_CachedRows); });
  rebuilt->builtAt = Clock::now();
  const std::lock_guard lock(m_Mutex);
  board.snapshot = rebuilt;
  return rebuilt;
}

std::vector<protocol::LeaderboardEntry> LeaderboardCache::Get(Database& db, const std::string& statistic,
                                                              std::int64_t version, std::int64_t start,
                                                              std::int64_t max, const std::string& callerId) {
  std::vector<protocol::LeaderboardEntry> entries;
  if (m_MaxAge.count() <= 0 || start + max > m_CachedRows) {
    return db.WithReadTransaction([&](Transaction& tx) { return Statistics::Top(tx, statistic, version, start, max); });
  }
  const auto board = BoardFor(statistic, version);
  const auto snapshot = Current(db, *board, statistic, version);
  std::vector<Statistics::Row> rows = snapshot->rows;
  if (!callerId.empty()) {
    const auto live =
        db.WithReadTransaction([&](Transaction& tx) { return Statistics::RowOf(tx, callerId, statistic, version); });
    std::erase_if(rows, [&](const Statistics::Row& row) { return row.playerId == callerId; });
    if (live) {
      const auto at = std::lower_bound(rows.begin(), rows.end(), *live, Statistics::RanksBefore);
      // Past the last cached row of a full board the caller is not in these rows at all.
      if (at != rows.end() || static_cast<std::int64_t>(rows.size()) < m_CachedRows) rows.insert(at, *live);
    }
  }
  for (std::int64_t i = start; i < std::min<std::int64_t>(start + max, static_cast<std::int64_t>(rows.size())); ++i) {
    auto& row = rows[static_cast<std::size_t>(i)];
    entries.push_back({i, row.value, std::move(row.displayName), std::move(row.playerId)});
  }
  return entries;
}

}  // namespace backend::server
