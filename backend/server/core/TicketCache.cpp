#include "backend/server/core/TicketCache.h"

#include <functional>

#include "backend/server/core/SecureRandom.h"
#include "backend/server/core/Sessions.h"

namespace backend::server {

namespace {
constexpr std::size_t kMaxTicketLength = 128;
}

TicketCache::TicketCache(std::chrono::milliseconds lifetime, std::size_t capacity)
    : m_Lifetime(lifetime), m_ShardCapacity(std::max<std::size_t>(1, capacity / kShards)) {}

std::optional<std::string> TicketCache::Resolve(Database& db, const std::string& ticket, std::int64_t nowMs) {
  if (ticket.empty() || ticket.size() > kMaxTicketLength) return std::nullopt;
  if (m_Lifetime.count() <= 0) {
    return db.WithReadTransaction([&](Transaction& tx) { return Sessions::Resolve(tx, ticket, nowMs); });
  }
  const std::string key = SecureRandom::Sha256Hex(ticket);
  Shard& shard = m_Shards[std::hash<std::string>{}(key) % kShards];
  const auto now = Clock::now();
  {
    const std::lock_guard lock(shard.mutex);
    const auto it = shard.entries.find(key);
    if (it != shard.entries.end()) {
      if (now - it->second.seen < m_Lifetime) {
        if (it->second.expiresMs > nowMs) return it->second.playerId;
        shard.entries.erase(it);
        return std::nullopt;
      }
      shard.entries.erase(it);
    }
  }
  const auto stored = db.WithReadTransaction([&](Transaction& tx) { return Sessions::Find(tx, ticket); });
  if (!stored || stored->expiresMs <= nowMs) return std::nullopt;
  const std::lock_guard lock(shard.mutex);
  if (shard.entries.size() >= m_ShardCapacity) {
    std::erase_if(shard.entries, [&](const auto& entry) { return now - entry.second.seen >= m_Lifetime; });
    if (shard.entries.size() >= m_ShardCapacity) shard.entries.clear();
  }
  shard.entries[key] = Entry{stored->playerId, stored->expiresMs, now};
  return stored->playerId;
}

}  // namespace backend::server
