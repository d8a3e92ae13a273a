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
    int threads = 32;
    int readTimeoutSeconds = 10;
    int keepAliveSeconds = 2;  // an idle connection is closed after this; a stop waits at most this long
    // Each open connection holds a worker thread; closing after this many requests lets waiting connections in.
    int keepAliveMaxRequests = 100;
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
  [[nodiscard]] const Limits& DataLimits() const { return m_Limits; }
  [[nodiscard]] const RateLimit& RateLimits() const { return m_RateLimit; }
  [[nodiscard]] const GameService& GameServiceSettings() const { return m_GameService; }
  [[nodiscard]] int DisplayNameMinLength() const { return m_NameMin; }
  [[nodiscard]] int DisplayNameMaxLength() const { return m_NameMax; }
  [[nodiscard]] const std::string& FirstSeason() const { return m_FirstSeason; }
  [[nodiscard]] int LeaderboardMaxResults() const { return m_LeaderboardMax; }

 private:
  explicit Config(nlohmann::json json);

  nlohmann::json m_Json;
  Http m_Http;
  int m_PoolSize = 16;
  std::int64_t m_TicketLifetimeSeconds = 86400;
  Limits m_Limits;
  RateLimit m_RateLimit;
  GameService m_GameService;
  int m_NameMin = 3;
  int m_NameMax = 25;
  std::string m_FirstSeason = "2024-01";
  int m_LeaderboardMax = 100;
};

}  // namespace backend::server
