/*
 * Connects the account, data and leaderboard paths to the services that do the work. The sign-ins
 * are public because the caller has no ticket yet; the other routes here need one and act on the
 * player id in the request context. Handlers check or pass on the body, open a transaction where
 * the service does not, and shape the answer. Two of them do more: sign-in primes the ticket
 * cache, and the read-only read records that a command was delivered.
 */
#include "backend/server/api/CoreRoutes.h"

#include <chrono>
#include <memory>

#include "backend/protocol/ApiError.h"
#include "backend/protocol/Routes.h"
#include "backend/server/core/Accounts.h"
#include "backend/server/core/LeaderboardService.h"
#include "backend/server/core/PlayerDataService.h"
#include "backend/server/core/SignInService.h"
#include "backend/server/core/functions/FunctionPlayer.h"
#include "backend/server/core/functions/OperatorQueue.h"

namespace backend::server {

namespace routes = protocol::routes;
using Route = SignInService::Route;

namespace {

// The route is captured by value because the returned handler outlives this call.
JsonHandler SignIn(Route route) {
  return [route](const RequestContext& r) -> nlohmann::json {
    // A failed sign-in throws here, so no ticket is remembered. The expiry uses the same nowMs: at
    // 1,000,000 with a lifetime of 3600 seconds it is 4,600,000.
    auto result = SignInService::SignIn(r.server, route, r.body, r.remoteAddress, r.nowMs);
    // The game's next call brings this ticket: this instance knows it is valid without asking the database.
    r.tickets.Remember(result.sessionTicket, result.playerId,
                       r.nowMs + r.server.config.TicketLifetimeSeconds() * 1000);
    return result;
  };
}

// Success has nothing to report, so the answer is an empty object; failures leave as exceptions.
JsonHandler Link(Route route) {
  return [route](const RequestContext& r) -> nlohmann::json {
    SignInService::Link(r.server, route, r.playerId, r.body, r.nowMs);
    return nlohmann::json::object();
  };
}

}  // namespace

void RegisterCoreRoutes(Router& router) {
  router.Public(routes::kAuthDevice, SignIn(Route::Device));
  router.Public(routes::kAuthCustom, SignIn(Route::Custom));
  router.Public(routes::kAuthGameService, SignIn(Route::GameService));
  router.Authenticated(routes::kLinkDevice, Link(Route::Device));
  router.Authenticated(routes::kLinkGameService, Link(Route::GameService));

  router.Authenticated(routes::kAccountInfo, [](const RequestContext& r) -> nlohmann::json {
    return r.server.database.WithSingleRead([&](Transaction& tx) { return Accounts::Info(tx, r.playerId); });
  });
  router.Authenticated(routes::kAccountDisplayName, [](const RequestContext& r) -> nlohmann::json {
    const auto it = r.body.find("displayName");
    // find also answers end() when the body is not an object, so an array gets the same
    // InvalidParams. Without the type check, get would throw the JSON library's own error.
    if (it == r.body.end() || !it->is_string()) {
      throw protocol::ApiError(protocol::ErrorCode::InvalidParams, "\"displayName\" must be a string");
    }
    const auto& config = r.server.config;
    // The answer carries the name that SetDisplayName returns, not the text of the request.
    const std::string name = r.server.database.WithTransaction([&](Transaction& tx) {
      return Accounts::SetDisplayName(tx, r.playerId, it->get<std::string>(), config.DisplayNameMinLength(),
                                      config.DisplayNameMaxLength());
    });
    return {{"displayName", name}};
  });

  router.Authenticated(routes::kDataGet, [](const RequestContext& r) {
    return PlayerDataService::Get(r.server.database, DataTable::Player, r.playerId, r.body);
  });
  router.Authenticated(routes::kReadOnlyDataGet, [](const RequestContext& r) {
    nlohmann::json answer = PlayerDataService::Get(r.server.database, DataTable::ReadOnly, r.playerId, r.body);
    // A one-shot command counts as delivered once read; only then may SetCustomCall drop it.
    const auto& data = answer["data"];
    // An answer without a command, or with an empty one, skips the lock and the write, so ordinary
    // reads stay cheap.
    if (const auto it = data.find("CustomCall"); it != data.end() && !it->value("value", "").empty()) {
      // The answer was read before the player is locked, and the queue may change in between. The
      // text that was shown goes along, so the mark can refer to that command and not to a newer
      // one.
      const std::string shown = it->value("value", "");
      // This runs before the answer is returned: if marking fails, the exception replaces the
      // answer and the client does not see the command.
      functions::FunctionPlayer::Locked(r.server, r.playerId, [&](Transaction& tx, std::int64_t now) {
        functions::OperatorQueue::MarkCommandRead(tx, r.playerId, shown, now);
      });
    }
    return answer;
  });
  router.Authenticated(routes::kDataUpdate, [](const RequestContext& r) -> nlohmann::json {
    // Update takes no table, unlike the two reads above; no route here updates read-only data from
    // a request body.
    PlayerDataService::Update(r.server.database, r.server.config.DataLimits(), r.playerId, r.body, r.nowMs);
    return nlohmann::json::object();
  });

  // Shared by the route's calls for as long as the HTTP server holds the route.
  const auto& config = router.Context().config;
  // Lifetime and row limit are read once, at registration. The handler holds the shared_ptr by
  // value, so copies of it still use one cache.
  auto board = std::make_shared<LeaderboardCache>(std::chrono::milliseconds(config.LeaderboardCacheMs()),
                                                  config.LeaderboardMaxResults());
  router.AuthenticatedText(routes::kLeaderboardGet, [board](const RequestContext& r) {
    return LeaderboardService::Get(r.server, *board, r.playerId, r.body, r.nowMs);
  });
}

}  // namespace backend::server
