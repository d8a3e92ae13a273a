#include "game/scene/GameWorldOptions.h"

#include "game/core/CGameManager.h"

engine::WorldOptions GameWorldOptions(engine::WorldOptions options) {
  auto& config = options.app.config;
  config.try_emplace("content_dir", LUMEN_CONTENT_DIR);
  config.try_emplace("developer_access_code", CGameManager::kDefaultDeveloperAccessCode);
  return options;
}
