#pragma once

#include "backend/server/api/Router.h"

namespace backend::server {

// Sign-in, linking, account, data, read-only data and leaderboard routes.
void RegisterCoreRoutes(Router& router);

}  // namespace backend::server
