#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>
#include <string_view>

namespace backend::server {

// The server's configuration: the defaults of content/server/config.json (compiled in), with the file given by
// --config laid over them (objects merge key by key). The whole JSON is kept, so every module reads its own
// section: config.Section("rewards").value("dailyGems", 50).
class Config {
 public:
  struct Http {
    std::size_t maxBodyBytes = 262144;
    std::size_t maxHeaderBytes = 16384;  // request line and headers together
    int threads = 32;    // handler threads (they wait on the database); sockets are served by ioThreads
    int ioThreads = 0;   // threads reading and writing sockets; 0: two per usable core, at most 16
    int maxQueued = 8192;  // requests waiting for a handler thread; more are answered 503
    int readTimeoutSeconds = 10;  // a request must arrive whole within this, however slowly it trickles
    int keepAliveSeconds = 15;    // an idle kept-alive connection is closed after this
    int keepAliveMaxRequests = 10000;
    // Proxies whose X-Forwarded-For names the client (addresses or networks); none by default.
    std::vector<std::string> trustedProxies;
  };
  struct Limits {
    int maxKeysPerUpdate = 32;
    int maxKeyLength = 64;
    int maxValueBytes = 32768;
    int maxKeysPerPlayer = 256;
  };
  struct RateLimit {
    std::int64_t windowSeconds = 300;
    std::int64_t maxFailuresPerIdentity = 10;
    std::int64_t maxFailuresPerAddress = 100;
    std::int64_t maxAccountsPerAddress = 30;  // new accounts one client address may create per window
  };
  struct GameService {
    std::int64_t tokenMaxAgeSeconds = 600;
    std::string googleSecret;                           // Base64; empty: Google sign-in refused
    std::map<std::string, std::string> gameCenterKeys;  // publicKeyUrl -> Base64 Ed25519 public key
  };

  // The compiled-in defaults alone.
  static Config Defaults();
  // Defaults with the file laid over; throws std::runtime_error naming the file on a read or parse error.
  static Config Load(const std::string& path);
  // Defaults with the given JSON laid over.
  static Config FromJson(const nlohmann::json& overrides);

  [[nodiscard]] const nlohmann::json& Json() const { return m_Json; }
  // The named top-level object, or an empty object.
  [[nodiscard]] const nlohmann::json& Section(std::string_view name) const;

  [[nodiscard]] const Http& HttpSettings() const { return m_Http; }
  [[nodiscard]] int DatabasePoolSize() const { return m_PoolSize; }
  [[nodiscard]] std::int64_t TicketLifetimeSeconds() const { return m_TicketLifetimeSeconds; }
  // How long an instance trusts a ticket it has seen valid without asking the database again (0: never).
  [[nodiscard]] std::int64_t TicketCacheMs() const { return m_TicketCacheMs; }
  [[nodiscard]] std::size_t TicketCacheCapacity() const { return m_TicketCacheCapacity; }
  [[nodiscard]] const Limits& DataLimits() const { return m_Limits; }
  [[nodiscard]] const RateLimit& RateLimits() const { return m_RateLimit; }
  [[nodiscard]] const GameService& GameServiceSettings() const { return m_GameService; }
  [[nodiscard]] int DisplayNameMinLength() const { return m_NameMin; }
  [[nodiscard]] int DisplayNameMaxLength() const { return m_NameMax; }
  [[nodiscard]] const std::string& FirstSeason() const { return m_FirstSeason; }
  [[nodiscard]] int LeaderboardMaxResults() const { return m_LeaderboardMax; }
  // How old the cached top rows of a season may be (0: read them every time).
  [[nodiscard]] std::int64_t LeaderboardCacheMs() const { return m_LeaderboardCacheMs; }

 private:
  explicit Config(nlohmann::json json);

  nlohmann::json m_Json;
  Http m_Http;
  int m_PoolSize = 16;
  std::int64_t m_TicketLifetimeSeconds = 86400;
  std::int64_t m_TicketCacheMs = 5000;
  std::size_t m_TicketCacheCapacity = 200000;
  Limits m_Limits;
  RateLimit m_RateLimit;
  GameService m_GameService;
  int m_NameMin = 3;
  int m_NameMax = 25;
  std::string m_FirstSeason = "2024-01";
  int m_LeaderboardMax = 100;
  std::int64_t m_LeaderboardCacheMs = 1000;
};

}  // namespace backend::server
