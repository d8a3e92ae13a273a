#pragma once

#include <spdlog/logger.h>

#include <memory>

#include "backend/server/core/Config.h"
#include "backend/server/core/SeasonCalendar.h"
#include "backend/server/core/ServerClock.h"
#include "backend/server/storage/Database.h"

namespace backend::server {

// What every handler and core module works with. Holds no per-player state: instances sharing one database
// are interchangeable.
struct ServerContext {
  Database& database;
  const Config& config;
  const ServerClock& clock;
  const SeasonCalendar& seasons;
  std::shared_ptr<spdlog::logger> logger;
};

}  // namespace backend::server
