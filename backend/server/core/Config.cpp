/*
 * Builds the configuration from compiled-in JSON with overrides laid over it, then copies the
 * known settings into typed members. Load reads a file and passes it to FromJson, which merges and
 * calls the private constructor, so each way of making a Config ends in the same type and range
 * checks. The merged JSON is kept beside the typed values for modules that read their own
 * sections.
 */
#include "backend/server/core/Config.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace backend::server {

// The text of content/server/config.json, compiled in.
extern const char* const kDefaultConfigJson;

namespace {

// Merges objects key by key and replaces everything else whole. Overriding with {"http":
// {"threads": 8}} changes that one value and keeps the rest of "http", while a list such as
// "trustedProxies" replaces the earlier list instead of adding to it.
void MergeInto(nlohmann::json& base, const nlohmann::json& over) {
  if (!base.is_object() || !over.is_object()) {
    base = over;
    return;
  }
  for (auto it = over.begin(); it != over.end(); ++it) {
    if (base.contains(it.key()) && base[it.key()].is_object() && it.value().is_object()) {
      MergeInto(base[it.key()], it.value());
    } else {
      base[it.key()] = it.value();
    }
  }
}

// Only a missing key gives the fallback. A value that is present but cannot be converted, null
// included, stops the load with an error naming the key, so a mistake is not hidden behind a
// default.
template <class T>
T Read(const nlohmann::json& section, const char* key, T fallback) {
  const auto it = section.find(key);
  if (it == section.end()) return fallback;
  try {
    return it->get<T>();
  } catch (const nlohmann::json::exception&) {
    throw std::runtime_error(std::string("config value \"") + key + "\" has the wrong type");
  }
}

}  // namespace

Config::Config(nlohmann::json json) : m_Json(std::move(json)) {
  if (!m_Json.is_object()) throw std::runtime_error("config is not a JSON object");
  const auto& http = Section("http");
  // Here and below, the fallback is the member's own initial value from the class, used when the
  // merged JSON lacks the key.
  m_Http.maxBodyBytes = Read<std::size_t>(http, "maxBodyBytes", m_Http.maxBodyBytes);
  m_Http.maxHeaderBytes = Read<std::size_t>(http, "maxHeaderBytes", m_Http.maxHeaderBytes);
  m_Http.threads = Read<int>(http, "threads", m_Http.threads);
  m_Http.ioThreads = Read<int>(http, "ioThreads", m_Http.ioThreads);
  m_Http.maxQueued = Read<int>(http, "maxQueued", m_Http.maxQueued);
  m_Http.readTimeoutSeconds = Read<int>(http, "readTimeoutSeconds", m_Http.readTimeoutSeconds);
  m_Http.keepAliveSeconds = Read<int>(http, "keepAliveSeconds", m_Http.keepAliveSeconds);
  m_Http.keepAliveMaxRequests = Read<int>(http, "keepAliveMaxRequests", m_Http.keepAliveMaxRequests);
  m_Http.trustedProxies = Read<std::vector<std::string>>(http, "trustedProxies", m_Http.trustedProxies);
  m_PoolSize = Read<int>(Section("database"), "poolSize", m_PoolSize);
  const auto& session = Section("session");
  m_TicketLifetimeSeconds = Read<std::int64_t>(session, "ticketLifetimeSeconds", m_TicketLifetimeSeconds);
  m_TicketCacheMs = Read<std::int64_t>(session, "ticketCacheMs", m_TicketCacheMs);
  m_TicketCacheCapacity = Read<std::size_t>(session, "ticketCacheCapacity", m_TicketCacheCapacity);
  const auto& rate = Section("rateLimit");
  m_RateLimit.windowSeconds = Read<std::int64_t>(rate, "windowSeconds", m_RateLimit.windowSeconds);
  m_RateLimit.maxFailuresPerIdentity =
      Read<std::int64_t>(rate, "maxFailuresPerIdentity", m_RateLimit.maxFailuresPerIdentity);
  m_RateLimit.maxFailuresPerAddress =
      Read<std::int64_t>(rate, "maxFailuresPerAddress", m_RateLimit.maxFailuresPerAddress);
  m_RateLimit.maxAccountsPerAddress =
      Read<std::int64_t>(rate, "maxAccountsPerAddress", m_RateLimit.maxAccountsPerAddress);
  const auto& data = Section("data");
  m_Limits.maxKeysPerUpdate = Read<int>(data, "maxKeysPerUpdate", m_Limits.maxKeysPerUpdate);
  m_Limits.maxKeyLength = Read<int>(data, "maxKeyLength", m_Limits.maxKeyLength);
  m_Limits.maxValueBytes = Read<int>(data, "maxValueBytes", m_Limits.maxValueBytes);
  m_Limits.maxKeysPerPlayer = Read<int>(data, "maxKeysPerPlayer", m_Limits.maxKeysPerPlayer);
  const auto& names = Section("displayName");
  m_NameMin = Read<int>(names, "minLength", m_NameMin);
  m_NameMax = Read<int>(names, "maxLength", m_NameMax);
  const auto& board = Section("leaderboard");
  m_FirstSeason = Read<std::string>(board, "firstSeason", m_FirstSeason);
  m_LeaderboardMax = Read<int>(board, "maxResults", m_LeaderboardMax);
  m_LeaderboardCacheMs = Read<std::int64_t>(board, "cacheMs", m_LeaderboardCacheMs);
  const auto& game = Section("gameService");
  m_GameService.tokenMaxAgeSeconds = Read<std::int64_t>(game, "tokenMaxAgeSeconds", m_GameService.tokenMaxAgeSeconds);
  m_GameService.googleSecret = Read<std::string>(game, "googleSecret", "");
  m_GameService.gameCenterKeys =
      Read<std::map<std::string, std::string>>(game, "gameCenterKeys", std::map<std::string, std::string>{});
  // Runs after all the reads, because some limits depend on each other: a minimum name length of 5
  // with a maximum of 3 is refused. Zero is allowed where it has a meaning, as for ioThreads and
  // the cache times.
  if (m_Http.maxBodyBytes == 0 || m_Http.maxHeaderBytes < 1024 || m_Http.threads < 1 || m_Http.ioThreads < 0 ||
      m_Http.maxQueued < 1 || m_Http.readTimeoutSeconds < 1 || m_Http.keepAliveSeconds < 1 ||
      m_TicketCacheMs < 0 || m_LeaderboardCacheMs < 0 || m_RateLimit.maxAccountsPerAddress < 1 || m_Http.keepAliveMaxRequests < 1 || m_PoolSize < 1 ||
      m_TicketLifetimeSeconds < 1 || m_NameMin < 1 || m_NameMax < m_NameMin || m_LeaderboardMax < 1) {
    throw std::runtime_error("config has a value out of range");
  }
}

// With nothing to lay over, this still runs the merge and the checks, so the defaults must pass
// them too.
Config Config::Defaults() { return FromJson(nlohmann::json::object()); }

Config Config::FromJson(const nlohmann::json& overrides) {
  // The flags after the null callback let parse errors throw and make the parser skip comments in
  // the JSON.
  nlohmann::json json = nlohmann::json::parse(kDefaultConfigJson, nullptr, true, true);
  MergeInto(json, overrides);
  // The merge is finished before this point; the typed members are filled once and do not follow
  // later changes to the JSON.
  return Config(std::move(json));
}

Config Config::Load(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read config file " + path);
  std::stringstream text;
  text << file.rdbuf();
  // Here parsing does not throw: bad text gives a discarded value, which the next check reports
  // together with the path. Comments are allowed in the file.
  const auto overrides = nlohmann::json::parse(text.str(), nullptr, false, true);
  if (overrides.is_discarded() || !overrides.is_object()) {
    throw std::runtime_error("config file " + path + " is not a JSON object");
  }
  try {
    return FromJson(overrides);
  } catch (const std::runtime_error& error) {
    // The checks inside know only the key or the rule that failed, so the path is added here.
    throw std::runtime_error("config file " + path + ": " + error.what());
  }
}

const nlohmann::json& Config::Section(std::string_view name) const {
  // Static, because the method returns a reference, which must stay valid after the call.
  static const nlohmann::json kEmpty = nlohmann::json::object();
  const auto it = m_Json.find(name);
  // A section that is missing or is not an object reads as empty, so callers can look up keys
  // without checking first. The reference to a real section lives as long as this Config.
  return it != m_Json.end() && it->is_object() ? *it : kEmpty;
}

}  // namespace backend::server
