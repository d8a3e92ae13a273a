/*
 * Answers leaderboard requests from a snapshot of the top rows per statistic and version, and
 * merges in the caller's own row, read afresh. A request goes from Cached to BoardFor to Current,
 * which returns a snapshot young enough or rebuilds it, and then to Place or, in GetJson, to
 * ready-made text. m_Mutex guards the map and the snapshot pointers and is held only briefly; a
 * board's buildMutex is held across the database read. A published snapshot is not changed again,
 * so requests read it without a lock.
 */
#include "backend/server/core/LeaderboardCache.h"

#include <algorithm>

namespace backend::server {

namespace {

// Any statistic name and version may be asked for: keep a bounded number of boards.
constexpr std::size_t kMaxBoards = 64;

// As the router writes answers: a name that is not valid UTF-8 is written with replacement characters.
std::string Text(const nlohmann::json& value) {
  // With the library's default handler, dump would throw on invalid UTF-8 and one bad name would
  // fail the whole board.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

LeaderboardCache::LeaderboardCache(std::chrono::milliseconds maxAge, std::int64_t cachedRows)
    : m_MaxAge(maxAge), m_CachedRows(cachedRows) {}

std::shared_ptr<LeaderboardCache::Board> LeaderboardCache::BoardFor(const std::string& statistic,
                                                                   std::int64_t version) {
  const std::lock_guard lock(m_Mutex);
  auto key = std::make_pair(statistic, version);
  if (const auto it = m_Boards.find(key); it != m_Boards.end()) return it->second;
  // Drops every board rather than choosing one; those still wanted are rebuilt on their next
  // request. Requests already working on a board hold it by shared_ptr, so it outlives the clear.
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
    // Released before buildMutex is waited for: the builder needs m_Mutex to publish, so holding
    // it here would deadlock.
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
    // Looks again, because another request may have finished a rebuild before this one got
    // buildMutex. Without this, each waiting request would repeat the query in turn.
    const std::lock_guard lock(m_Mutex);
    found = board.snapshot;
  }
  if (fresh(found)) return found;
  auto rebuilt = std::make_shared<Snapshot>();
  // Runs without m_Mutex, so other boards keep answering. If it throws, buildMutex is released,
  // the old snapshot stays and a later request tries again.
  rebuilt->rows = db.WithReadTransaction(
      [&](Transaction& tx) { return Statistics::TopRows(tx, statistic, version, 0, m_CachedRows); });
  rebuilt->texts.reserve(rebuilt->rows.size());
  for (std::size_t i = 0; i < rebuilt->rows.size(); ++i) {
    const auto& row = rebuilt->rows[i];
    rebuilt->texts.push_back(
        Text(protocol::LeaderboardEntry{static_cast<std::int64_t>(i), row.value, row.displayName, row.playerId}));
  }
  rebuilt->builtAt = Clock::now();
  const std::lock_guard lock(m_Mutex);
  board.snapshot = rebuilt;
  return rebuilt;
}

bool LeaderboardCache::Cached(std::int64_t start, std::int64_t max) const {
  // A maxAge of zero turns the cache off. With 100 cached rows, start 80 and max 20 fits, while
  // start 90 and max 20 reaches 110 and goes to the database.
  return m_MaxAge.count() > 0 && start + max <= m_CachedRows;
}

std::optional<Statistics::Row> LeaderboardCache::LiveRow(Database& db, const std::string& callerId,
                                                         const std::string& statistic, std::int64_t version) {
  if (callerId.empty()) return std::nullopt;
  return db.WithSingleRead([&](Transaction& tx) { return Statistics::RowOf(tx, callerId, statistic, version); });
}

bool LeaderboardCache::LeavesRowsAlone(const Snapshot& snapshot, const std::string& callerId,
                                       const std::optional<Statistics::Row>& live) const {
  const auto& rows = snapshot.rows;
  // The caller's cached row may be out of date, so it has to be replaced even if the rank turns
  // out the same.
  if (std::any_of(rows.begin(), rows.end(), [&](const Statistics::Row& row) { return row.playerId == callerId; })) {
    return false;
  }
  // A full board's caller who ranks after its last row stays out of it.
  return !live || (static_cast<std::int64_t>(rows.size()) >= m_CachedRows && !rows.empty() &&
                   Statistics::RanksBefore(rows.back(), *live));
}

std::vector<protocol::LeaderboardEntry> LeaderboardCache::Place(const Snapshot& snapshot, const std::string& callerId,
                                                                const std::optional<Statistics::Row>& live,
                                                                std::int64_t start, std::int64_t max) const {
  // A copy, since other requests share the snapshot; it also lets the strings be moved out below.
  std::vector<Statistics::Row> rows = snapshot.rows;
  if (!callerId.empty()) {
    std::erase_if(rows, [&](const Statistics::Row& row) { return row.playerId == callerId; });
    if (live) {
      // Needs rows sorted by RanksBefore. If A, B, C are cached and C now ranks between A and B,
      // erasing leaves A, B and the insert gives A, C, B, so the caller never appears twice.
      const auto at = std::lower_bound(rows.begin(), rows.end(), *live, Statistics::RanksBefore);
      // Past the last cached row of a full board the caller is not in these rows at all.
      if (at != rows.end() || static_cast<std::int64_t>(rows.size()) < m_CachedRows) rows.insert(at, *live);
    }
  }
  std::vector<protocol::LeaderboardEntry> entries;
  for (std::int64_t i = start; i < std::min<std::int64_t>(start + max, static_cast<std::int64_t>(rows.size())); ++i) {
    auto& row = rows[static_cast<std::size_t>(i)];
    // i counts from the top of the board, not from start. A start past the last row gives no
    // entries.
    entries.push_back({i, row.value, std::move(row.displayName), std::move(row.playerId)});
  }
  return entries;
}

std::vector<protocol::LeaderboardEntry> LeaderboardCache::Get(Database& db, const std::string& statistic,
                                                              std::int64_t version, std::int64_t start,
                                                              std::int64_t max, const std::string& callerId) {
  if (!Cached(start, max)) {
    return db.WithReadTransaction([&](Transaction& tx) { return Statistics::Top(tx, statistic, version, start, max); });
  }
  // The temporary shared_ptr from BoardFor lives until the end of this statement, which keeps the
  // board and its mutex alive throughout Current.
  const auto snapshot = Current(db, *BoardFor(statistic, version), statistic, version);
  return Place(*snapshot, callerId, LiveRow(db, callerId, statistic, version), start, max);
}

std::string LeaderboardCache::GetJson(Database& db, const std::string& statistic, std::int64_t version,
                                      std::int64_t start, std::int64_t max, const std::string& callerId) {
  if (!Cached(start, max)) return Text(nlohmann::json(Get(db, statistic, version, start, max, callerId)));
  const auto snapshot = Current(db, *BoardFor(statistic, version), statistic, version);
  const auto live = LiveRow(db, callerId, statistic, version);
  if (!LeavesRowsAlone(*snapshot, callerId, live)) {
    return Text(nlohmann::json(Place(*snapshot, callerId, live, start, max)));
  }
  std::string out = "[";
  const auto end = std::min<std::int64_t>(start + max, static_cast<std::int64_t>(snapshot->texts.size()));
  for (std::int64_t i = start; i < end; ++i) {
    if (i > start) out += ',';
    // Each text has its position written into it, so it can be reused only while no row shifts;
    // LeavesRowsAlone has made sure of that.
    out += snapshot->texts[static_cast<std::size_t>(i)];
  }
  out += ']';
  return out;
}

}  // namespace backend::server
