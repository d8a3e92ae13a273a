#pragma once

#include "backend/server/api/Router.h"

namespace backend::server {

// Registers /v1/functions/execute and /v1/scripts/execute: {"name", "args"} runs the named server function for
// the signed-in player. Throws std::runtime_error when the functions' config or shop table is unusable.
void RegisterFunctionRoutes(Router& router, ServerContext& context);

}  // namespace backend::server
