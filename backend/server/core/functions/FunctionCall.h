#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/server/core/ServerContext.h"
#include "backend/server/core/functions/FunctionArgs.h"
#include "backend/server/core/functions/FunctionSettings.h"
#include "backend/server/core/functions/ShopCatalog.h"

namespace backend::server::functions {

// One run of a server function for the signed-in player. The player id always comes from the session ticket,
// never from the arguments.
struct FunctionCall {
  const ServerContext& server;
  const FunctionSettings& settings;
  const ShopCatalog& shop;
  const std::string& playerId;
  const FunctionArgs& args;
};

// What a function answers: a result value (none for functions that answer nothing) and, on the script channel,
// the log lines of the run.
struct FunctionAnswer {
  std::optional<nlohmann::json> result;
  std::vector<std::string> logs;
};

using FunctionHandler = std::function<FunctionAnswer(const FunctionCall&)>;

}  // namespace backend::server::functions
