#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "backend/server/core/Config.h"
#include "backend/server/core/Identity.h"

namespace backend::server {

// Reads the identity of a sign-in or link body, verifying game-service credentials against the configured
// keys. Throws protocol::ApiError: InvalidParams for a malformed body, GameServiceNotConfigured when the server
// has no key for the provider or key URL, InvalidIdentityToken when a code or signature does not verify.
class IdentityReader {
 public:
  static Identity Device(const nlohmann::json& body);
  static Identity Custom(const nlohmann::json& body);
  static Identity GameService(const nlohmann::json& body, const Config::GameService& settings, std::int64_t nowMs);
  // The key rate limiting counts failures under before the identity is verified ("" when there is none to
  // trust, as for an unverified server auth code).
  static std::string LimiterKey(const std::string& route, const nlohmann::json& body);
};

}  // namespace backend::server
