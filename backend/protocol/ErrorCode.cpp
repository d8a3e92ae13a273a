/*
 * Two stateless lookups turn an ErrorCode into the name and the HTTP status of an error answer.
 * ApiError calls both when it is built from a bare code.
 */
#include "backend/protocol/ErrorCode.h"

namespace backend::protocol {

std::string_view ErrorName(ErrorCode code) {
  // There is no default label, so a compiler that warns about unhandled enumerators can point out
  // a new code without a name.
  switch (code) {
    case ErrorCode::InvalidParams:
      return "InvalidParams";
    case ErrorCode::AccountNotFound:
      return "AccountNotFound";
    case ErrorCode::AccountAlreadyLinked:
      return "AccountAlreadyLinked";
    case ErrorCode::NameNotAvailable:
      return "NameNotAvailable";
    case ErrorCode::InvalidDisplayName:
      return "InvalidDisplayName";
    case ErrorCode::NotAuthenticated:
      return "NotAuthenticated";
    case ErrorCode::InvalidIdentityToken:
      return "InvalidIdentityToken";
    case ErrorCode::GameServiceNotConfigured:
      return "GameServiceNotConfigured";
    case ErrorCode::LinkedIdentifierAlreadyClaimed:
      return "LinkedIdentifierAlreadyClaimed";
    case ErrorCode::LinkedAccountAlreadyClaimed:
      return "LinkedAccountAlreadyClaimed";
    case ErrorCode::DataLimitExceeded:
      return "DataLimitExceeded";
    case ErrorCode::TooManyRequests:
      return "TooManyRequests";
    case ErrorCode::RequestTooLarge:
      return "RequestTooLarge";
    case ErrorCode::NotFound:
      return "NotFound";
    case ErrorCode::MethodNotAllowed:
      return "MethodNotAllowed";
    case ErrorCode::FunctionNotFound:
      return "FunctionNotFound";
    case ErrorCode::FunctionFailed:
      return "FunctionFailed";
    case ErrorCode::TestModeOnly:
      return "TestModeOnly";
    case ErrorCode::NotImplemented:
      return "NotImplemented";
    case ErrorCode::InternalError:
      return "InternalError";
  }
  // Reached only when a number cast to ErrorCode matches no enumerator.
  return "Unknown";
}

int DefaultHttpStatus(ErrorCode code) {
  switch (code) {
    // Several codes share a status, so a client tells them apart by errorCode, not by the HTTP
    // status.
    case ErrorCode::NotAuthenticated:
    case ErrorCode::InvalidIdentityToken:
      return 401;
    case ErrorCode::TestModeOnly:
      return 403;
    case ErrorCode::NotFound:
    case ErrorCode::FunctionNotFound:
      return 404;
    case ErrorCode::MethodNotAllowed:
      return 405;
    case ErrorCode::RequestTooLarge:
      return 413;
    case ErrorCode::TooManyRequests:
      return 429;
    case ErrorCode::InternalError:
      return 500;
    case ErrorCode::NotImplemented:
      return 501;
    // Every code without a case above answers 400, for example AccountNotFound and FunctionFailed.
    // A new code also gets 400 until it is given its own case.
    default:
      return 400;
  }
}

}  // namespace backend::protocol
