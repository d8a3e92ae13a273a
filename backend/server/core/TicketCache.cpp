/*
 * Turns a session ticket into its player id through sharded in-memory maps, with one database read
 * on a miss. Resolve checks the shard under its mutex, lets go of it during the query, and stores
 * a valid answer through Keep; Remember fills the same maps directly. The ticket's SHA-256 hex
 * serves as map key and picks the shard, so both paths must hash alike.
 */
#include "backend/server/core/TicketCache.h"

#include <functional>

#include "backend/server/core/SecureRandom.h"
#include "backend/server/core/Sessions.h"

namespace backend::server {

namespace {
constexpr std::size_t kMaxTicketLength = 128;
}

// Capacity is split evenly: 1600 gives 100 entries per shard, while 10 would divide to 0 and is
// raised to 1.
TicketCache::TicketCache(std::chrono::milliseconds lifetime, std::size_t capacity)
    : m_Lifetime(lifetime), m_ShardCapacity(std::max<std::size_t>(1, capacity / kShards)) {}

std::optional<std::string> TicketCache::Resolve(Database& db, const std::string& ticket, std::int64_t nowMs) {
  if (ticket.empty() || ticket.size() > kMaxTicketLength) return std::nullopt;
  if (m_Lifetime.count() <= 0) {
    return db.WithSingleRead([&](Transaction& tx) { return Sessions::Resolve(tx, ticket, nowMs); });
  }
  const std::string key = SecureRandom::Sha256Hex(ticket);
  Shard& shard = ShardOf(key);
  // Taken before the query, so an entry's age includes the time the read took and a ticket deleted
  // meanwhile is not kept longer.
  const auto now = Clock::now();
  {
    const std::lock_guard lock(shard.mutex);
    const auto it = shard.entries.find(key);
    if (it != shard.entries.end()) {
      if (now - it->second.seen < m_Lifetime) {
        // Age runs on the steady clock, but expiry is compared with the caller's nowMs.
        if (it->second.expiresMs > nowMs) return it->second.playerId;
        shard.entries.erase(it);
        return std::nullopt;
      }
      shard.entries.erase(it);
    }
  }
  const auto stored = db.WithSingleRead([&](Transaction& tx) { return Sessions::Find(tx, ticket); });
  if (!stored || stored->expiresMs <= nowMs) return std::nullopt;
  Keep(shard, key, Entry{stored->playerId, stored->expiresMs, now});
  return stored->playerId;
}

void TicketCache::Remember(const std::string& ticket, const std::string& playerId, std::int64_t expiresMs) {
  if (m_Lifetime.count() <= 0 || ticket.empty() || ticket.size() > kMaxTicketLength) return;
  const std::string key = SecureRandom::Sha256Hex(ticket);
  Keep(ShardOf(key), key, Entry{playerId, expiresMs, Clock::now()});
}

TicketCache::Shard& TicketCache::ShardOf(const std::string& key) {
  return m_Shards[std::hash<std::string>{}(key) % kShards];
}

void TicketCache::Keep(Shard& shard, const std::string& key, Entry entry) {
  const std::lock_guard lock(shard.mutex);
  // A full shard first drops entries past the lifetime; if all are fresh it is emptied, which
  // costs only extra database reads.
  if (shard.entries.size() >= m_ShardCapacity) {
    const auto now = Clock::now();
    std::erase_if(shard.entries, [&](const auto& e) { return now - e.second.seen >= m_Lifetime; });
    if (shard.entries.size() >= m_ShardCapacity) shard.entries.clear();
  }
  shard.entries[key] = std::move(entry);
}

}  // namespace backend::server
