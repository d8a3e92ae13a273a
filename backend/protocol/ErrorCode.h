#pragma once

#include <string_view>

namespace backend::protocol {

// Error codes carried in every error answer as "errorCode". The client compares some of them by number
// (1001, 1012, 1118, 1119), so existing numbers never change meaning.
enum class ErrorCode : int {
  InvalidParams = 1000,                   // missing or ill-typed field, bad JSON
  AccountNotFound = 1001,                 // sign-in without account creation for an unknown identity
  AccountAlreadyLinked = 1012,            // the player already has a different identity of that kind
  NameNotAvailable = 1058,                // display name taken (case-insensitive)
  InvalidDisplayName = 1059,              // display name breaks the length or character rules
  NotAuthenticated = 1074,                // missing, unknown or expired session ticket
  InvalidIdentityToken = 1100,            // a game-service code or signature that does not verify
  GameServiceNotConfigured = 1101,        // the server holds no key for that game service
  LinkedIdentifierAlreadyClaimed = 1118,  // the device id belongs to another player
  LinkedAccountAlreadyClaimed = 1119,     // the game-service account belongs to another player
  DataLimitExceeded = 1120,               // too many keys, a key too long or a value too large
  TooManyRequests = 1199,                 // sign-in failures over the limit for this identity or address
  RequestTooLarge = 1200,                 // body over the server's bound
  NotFound = 1201,                        // no such route
  MethodNotAllowed = 1202,
  FunctionNotFound = 1300,  // server function of that name does not exist
  FunctionFailed = 1301,    // the function refused its arguments or failed
  TestModeOnly = 1302,      // an operation that only a server in test mode allows
  NotImplemented = 1501,
  InternalError = 1500,
};

// The "error" text of an answer: the code's name.
std::string_view ErrorName(ErrorCode code);

// The HTTP status that goes with the code when the server has no better one.
int DefaultHttpStatus(ErrorCode code);

}  // namespace backend::protocol
