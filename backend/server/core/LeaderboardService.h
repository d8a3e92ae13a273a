#pragma once

#include <nlohmann/json.hpp>

#include "backend/server/core/LeaderboardCache.h"
#include "backend/server/core/ServerContext.h"

namespace backend::server {

// /v1/leaderboard/get: body {"statistic", "start", "max" (1..maxResults), "version"?}; without a version the
// current season of the server clock. The rows come through the instance's cache, with the caller's own row live.
class LeaderboardService {
 public:
  // The answer's JSON text: {"entries": [...], "version": n}.
  static std::string Get(ServerContext& ctx, LeaderboardCache& cache, const std::string& callerId,
                         const nlohmann::json& body, std::int64_t nowMs);
};

}  // namespace backend::server
