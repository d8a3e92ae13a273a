#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "backend/protocol/SignInResult.h"
#include "backend/server/core/ServerContext.h"

namespace backend::server {

// The sign-in and link rules around Accounts: reading and verifying the identity, the failure limiter, the
// session ticket. Errors are protocol::ApiError.
class SignInService {
 public:
  enum class Route { Device, Custom, GameService };

  // body: the identity fields of the route plus "createAccount".
  static protocol::SignInResult SignIn(ServerContext& ctx, Route route, const nlohmann::json& body,
                                       const std::string& address, std::int64_t nowMs);
  // body: the identity fields of the route plus "forceLink" (Device or GameService only).
  static void Link(ServerContext& ctx, Route route, const std::string& playerId, const nlohmann::json& body,
                   std::int64_t nowMs);
};

}  // namespace backend::server
