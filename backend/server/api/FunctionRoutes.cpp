/*
 * Turns two signed-in POST routes into calls of named server functions. Each request body is
 * checked and reduced to a name and an argument object, then run through one shared
 * ServerFunctions object on the channel of its route. The player always comes from the session
 * ticket that the router resolved, not from the body.
 */
#include "backend/server/api/FunctionRoutes.h"

#include <memory>

#include "backend/protocol/ApiError.h"
#include "backend/protocol/Routes.h"
#include "backend/server/core/functions/ServerFunctions.h"

namespace backend::server {

namespace {

using functions::FunctionAnswer;
using functions::FunctionChannel;
using functions::ServerFunctions;

constexpr std::size_t kMaxNameBytes = 64;

struct NamedCall {
  std::string name;
  nlohmann::json args;
};

NamedCall ReadCall(const nlohmann::json& body) {
  const auto name = body.find("name");
  // The type is tested first because get<std::string>() throws on other types. The limit counts
  // bytes, so a name with multi-byte characters reaches it sooner.
  if (name == body.end() || !name->is_string() || name->get<std::string>().empty() ||
      name->get<std::string>().size() > kMaxNameBytes) {
    throw protocol::ApiError(protocol::ErrorCode::InvalidParams, "\"name\" must be a function name");
  }
  NamedCall call{name->get<std::string>(), nlohmann::json::object()};
  const auto args = body.find("args");
  // Absent and null "args" both leave the empty object, so a function gets an object in every
  // case.
  if (args != body.end() && !args->is_null()) {
    if (!args->is_object()) throw protocol::ApiError(protocol::ErrorCode::InvalidParams, "\"args\" must be an object");
    call.args = *args;
  }
  return call;
}

nlohmann::json Run(const ServerFunctions& functions, FunctionChannel channel, const RequestContext& request) {
  const NamedCall call = ReadCall(request.body);
  const FunctionAnswer answer = functions.Execute(channel, call.name, request.playerId, call.args);
  nlohmann::json out = nlohmann::json::object();
  // A function without a result leaves the "result" key out instead of sending null.
  if (answer.result) out["result"] = *answer.result;
  // Only the scripts route returns the logs.
  if (channel == FunctionChannel::Scripts) out["logs"] = answer.logs;
  request.server.logger->debug("function name={} player={} result={}", call.name, request.playerId,
                               answer.result ? answer.result->dump() : "none");
  return out;
}

}  // namespace

void RegisterFunctionRoutes(Router& router, ServerContext& context) {
  // Shared by both handlers and kept alive by them for as long as the HTTP server holds its routes.
  const auto functions = std::make_shared<const ServerFunctions>(context);
  router.Authenticated(protocol::routes::kFunctionsExecute, [functions](const RequestContext& request) {
    return Run(*functions, FunctionChannel::Functions, request);
  });
  router.Authenticated(protocol::routes::kScriptsExecute, [functions](const RequestContext& request) {
    return Run(*functions, FunctionChannel::Scripts, request);
  });
}

}  // namespace backend::server
