#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "backend/server/storage/Database.h"

namespace backend::server {

// Session tickets this instance has lately seen valid, so that an authenticated call costs one transaction
// (the handler's) instead of two. An entry is trusted for `lifetime` only: a ticket removed from the database
// (a purge, a sign-out) stops working here within that time; the ticket's own expiry is checked every call.
// Only valid tickets are kept, under their SHA-256, and at most `capacity` of them.
class TicketCache {
 public:
  TicketCache(std::chrono::milliseconds lifetime, std::size_t capacity);

  // The ticket's player, from the cache or else from the database; nullopt when unknown or expired.
  std::optional<std::string> Resolve(Database& db, const std::string& ticket, std::int64_t nowMs);
  // A ticket this instance has just issued (and committed).
  void Remember(const std::string& ticket, const std::string& playerId, std::int64_t expiresMs);

 private:
  using Clock = std::chrono::steady_clock;
  struct Entry {
    std::string playerId;
    std::int64_t expiresMs = 0;
    Clock::time_point seen;
  };
  struct Shard {
    std::mutex mutex;
    std::unordered_map<std::string, Entry> entries;
  };
  static constexpr std::size_t kShards = 16;

  Shard& ShardOf(const std::string& key);
  void Keep(Shard& shard, const std::string& key, Entry entry);

  const std::chrono::milliseconds m_Lifetime;
  const std::size_t m_ShardCapacity;
  std::array<Shard, kShards> m_Shards;
};

}  // namespace backend::server
