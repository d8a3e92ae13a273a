/*
 * Signs players in and links further identities to them. SignIn verifies the identity first, then
 * in one transaction checks the limits, spends the one-time code, finds or creates the account and
 * issues the ticket. Errors pass through the outer catch, which decides whether they count as
 * failures. Link shares the verification and the code spending but uses neither limiter nor
 * ticket.
 */
#include "backend/server/core/SignInService.h"

#include <optional>

#include "backend/protocol/ApiError.h"
#include "backend/server/core/Accounts.h"
#include "backend/server/core/IdentityReader.h"
#include "backend/server/core/RowLocking.h"
#include "backend/server/core/Sessions.h"
#include "backend/server/core/SignInLimiter.h"
#include "backend/server/core/SpentCodes.h"

namespace backend::server {

using protocol::ApiError;
using protocol::ErrorCode;

namespace {

// Absent and null both mean false, but any other type is refused, so the string "true" is an error
// and not a silent false.
bool Flag(const nlohmann::json& body, const char* field) {
  const auto it = body.find(field);
  if (it == body.end() || it->is_null()) return false;
  if (!it->is_boolean())
    throw ApiError(ErrorCode::InvalidParams, std::string("\"") + field + "\" must be true or false");
  return it->get<bool>();
}

Identity Read(ServerContext& ctx, SignInService::Route route, const nlohmann::json& body, std::int64_t nowMs) {
  switch (route) {
    case SignInService::Route::Device:
      return IdentityReader::Device(body);
    case SignInService::Route::Custom:
      return IdentityReader::Custom(body);
    case SignInService::Route::GameService:
      return IdentityReader::GameService(body, ctx.config.GameServiceSettings(), nowMs);
  }
  // Reached only by a value outside the enum, since the switch returns for each named route.
  throw ApiError(ErrorCode::InvalidParams, "unknown route");
}

const char* RouteName(SignInService::Route route) {
  switch (route) {
    case SignInService::Route::Device:
      return "device";
    case SignInService::Route::Custom:
      return "custom";
    case SignInService::Route::GameService:
      return "gameservice";
  }
  return "";
}

}  // namespace

protocol::SignInResult SignInService::SignIn(ServerContext& ctx, Route route, const nlohmann::json& body,
                                             const std::string& address, std::int64_t nowMs) {
  const bool create = Flag(body, "createAccount");
  const SignInLimiter limiter(ctx.config.RateLimits());
  // Built from the raw body, because the limiter needs a key even when Read rejects the identity.
  const std::string limiterKey = IdentityReader::LimiterKey(RouteName(route), body);
  const auto tooMany = [] { return ApiError(ErrorCode::TooManyRequests, "too many failed sign-ins; try again later"); };
  try {
    // Optional so that it can be filled inside the inner try and still be used by the transaction
    // after it.
    std::optional<Identity> identity;
    try {
      identity = Read(ctx, route, body, nowMs);
    } catch (const ApiError&) {
      // A blocked identity or address hears that first, whatever it sent.
      if (!limiter.Allows(ctx.database, limiterKey, address, nowMs)) throw tooMany();
      throw;
    }
    auto result = ctx.database.WithTransaction([&](Transaction& tx) {
      // Unique keys (identities, tickets, spent codes) settle the races; the rest is the player's own rows.
      RowLocking::Use(tx);
      // The limits are read in the sign-in's own transaction, which saves one per sign-in.
      if (!limiter.Allows(tx, limiterKey, address, nowMs)) throw tooMany();
      // Follows the limit check, so a blocked client does not use up its code, and a later throw
      // in this transaction leaves it unspent.
      SpentCodes::Spend(tx, *identity, nowMs);
      const auto outcome = Accounts::SignIn(tx, *identity, create, nowMs,
                                            [&] { return limiter.AllowsNewAccount(tx, address, nowMs); });
      // Same transaction as the creation, so an account that is rolled back is not counted.
      if (outcome.newlyCreated) limiter.RecordNewAccount(tx, address, nowMs);
      const std::string ticket = Sessions::Issue(tx, outcome.playerId, nowMs, ctx.config.TicketLifetimeSeconds());
      return protocol::SignInResult{outcome.playerId, ticket, outcome.newlyCreated};
    });
    ctx.logger->debug("sign-in route={} player={} created={}", RouteName(route), result.playerId, result.newlyCreated);
    return result;
  } catch (const ApiError& error) {
    const auto code = static_cast<ErrorCode>(error.Code());
    // The replacement error leaves SignIn directly, so a refused creation adds nothing to the
    // failure counts.
    if (code == ErrorCode::AccountNotFound && create) {
      // Only a refused creation makes a creating sign-in miss its account.
      ctx.logger->info("account creation refused route={} address={}", RouteName(route), address);
      throw ApiError(ErrorCode::TooManyRequests, "too many new accounts from this address; try again later");
    }
    // Only a missing account or an identity that fails verification counts. Malformed bodies do
    // not, and neither does TooManyRequests, so retrying while blocked does not raise the count.
    if (code == ErrorCode::AccountNotFound || code == ErrorCode::InvalidIdentityToken) {
      // Must stay outside the sign-in's transaction, whose rollback would erase the failure just
      // counted.
      limiter.RecordFailure(ctx.database, limiterKey, address, nowMs);
      ctx.logger->info("sign-in refused route={} address={} error={}", RouteName(route), address, error.Name());
    }
    throw;
  }
}

void SignInService::Link(ServerContext& ctx, Route route, const std::string& playerId, const nlohmann::json& body,
                         std::int64_t nowMs) {
  const bool force = Flag(body, "forceLink");
  // Verified before the transaction opens, so a bad identity never touches the database.
  const Identity identity = Read(ctx, route, body, nowMs);
  ctx.database.WithTransaction([&](Transaction& tx) {
    SpentCodes::Spend(tx, identity, nowMs);
    Accounts::Link(tx, playerId, identity, force, nowMs);
  });
}

}  // namespace backend::server
