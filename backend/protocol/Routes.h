/*
 * Holds the URL paths of the HTTP API as compile-time constants, under which the server registers
 * its handlers. The strings are part of the wire contract: changing one cuts off clients built
 * with the old path.
 */
#pragma once

namespace backend::protocol::routes {

// Every call is POST with a JSON body and, except the sign-ins, "Authorization: Bearer TICKET".
inline constexpr const char* kHealth = "/healthz";  // GET, answers "ok"
inline constexpr const char* kAuthDevice = "/v1/auth/device";
inline constexpr const char* kAuthCustom = "/v1/auth/custom";
inline constexpr const char* kAuthGameService = "/v1/auth/gameservice";
// Linking needs a ticket because it acts on the account already signed in.
inline constexpr const char* kLinkDevice = "/v1/link/device";
inline constexpr const char* kLinkGameService = "/v1/link/gameservice";
inline constexpr const char* kAccountInfo = "/v1/account/info";
inline constexpr const char* kAccountDisplayName = "/v1/account/display-name";
inline constexpr const char* kDataGet = "/v1/data/get";
inline constexpr const char* kDataUpdate = "/v1/data/update";
// Read-only data has a get path but no update path.
inline constexpr const char* kReadOnlyDataGet = "/v1/data/read-only/get";
inline constexpr const char* kLeaderboardGet = "/v1/leaderboard/get";
inline constexpr const char* kFunctionsExecute = "/v1/functions/execute";
inline constexpr const char* kScriptsExecute = "/v1/scripts/execute";

}  // namespace backend::protocol::routes
