/*
 * Checks a leaderboard request and wraps the cached rows in the answer's JSON text. Optional
 * fields fall back to the configured maximum and the current season, and every bound is tested
 * before the cache is called, because the cache uses start as a row index without checking it.
 */
#include "backend/server/core/LeaderboardService.h"

#include "backend/protocol/ApiError.h"
#include "backend/server/core/Statistics.h"

namespace backend::server {

using protocol::ApiError;
using protocol::ErrorCode;

namespace {

std::int64_t Integer(const nlohmann::json& body, const char* field, std::int64_t fallback) {
  const auto it = body.find(field);
  // An explicit null counts as left out. A number written as 2.0 is a float to the JSON library
  // and is refused below.
  if (it == body.end() || it->is_null()) return fallback;
  if (!it->is_number_integer())
    throw ApiError(ErrorCode::InvalidParams, std::string("\"") + field + "\" must be an integer");
  return it->get<std::int64_t>();
}

}  // namespace

std::string LeaderboardService::Get(ServerContext& ctx, LeaderboardCache& cache, const std::string& callerId,
                                       const nlohmann::json& body, std::int64_t nowMs) {
  const auto statistic = body.find("statistic");
  if (statistic == body.end() || !statistic->is_string() || statistic->get_ref<const std::string&>().empty() ||
      statistic->get_ref<const std::string&>().size() > 64) {
    throw ApiError(ErrorCode::InvalidParams, "\"statistic\" must be a name of 1 to 64 characters");
  }
  const std::int64_t start = Integer(body, "start", 0);
  const std::int64_t max = Integer(body, "max", ctx.config.LeaderboardMaxResults());
  if (start < 0) throw ApiError(ErrorCode::InvalidParams, "\"start\" must not be negative");
  // The configured maximum is both the default and the upper limit, so leaving "max" out asks for
  // the largest page.
  if (max < 1 || max > ctx.config.LeaderboardMaxResults()) {
    throw ApiError(ErrorCode::InvalidParams,
                   "\"max\" must be 1 to " + std::to_string(ctx.config.LeaderboardMaxResults()));
  }
  const std::int64_t version = Integer(body, "version", ctx.seasons.VersionAt(nowMs));
  if (version < 0) throw ApiError(ErrorCode::InvalidParams, "\"version\" must not be negative");
  // Written as protocol::LeaderboardResult writes itself, its keys in order.
  return "{\"entries\":" + cache.GetJson(ctx.database, statistic->get<std::string>(), version, start, max, callerId) +
         ",\"version\":" + std::to_string(version) + "}";
}

}  // namespace backend::server
