#pragma once

#include <nlohmann/json.hpp>

#include "backend/server/core/ServerContext.h"

namespace backend::server {

// /v1/leaderboard/get: body {"statistic", "start", "max" (1..maxResults), "version"?}; without a version the
// current season of the server clock.
class LeaderboardService {
 public:
  static nlohmann::json Get(ServerContext& ctx, const nlohmann::json& body, std::int64_t nowMs);
};

}  // namespace backend::server
