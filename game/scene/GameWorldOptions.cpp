#include "game/scene/GameWorldOptions.h"

#include "game/core/CGameManager.h"

engine::WorldOptions GameWorldOptions(engine::WorldOptions options) {
  auto& config = options.app.config;
  config.try_emplace("content_dir", LUMEN_CONTENT_DIR);
  config.try_emplace("developer_access_code", CGameManager::kDefaultDeveloperAccessCode);
  // The menus' addresses (privacy, terms, the player group, more games, feedback, the mailing list's form, the
  // newsletter guide, the promoted game); a release build sets its own.
  config.try_emplace("store_url_android", "https://lumen.example/store/android");
  config.try_emplace("store_url_ios", "https://lumen.example/store/ios");
  config.try_emplace("privacy_url", "https://lumen.example/privacy");
  config.try_emplace("terms_url", "https://lumen.example/terms");
  config.try_emplace("community_url", "https://lumen.example/community");
  config.try_emplace("more_games_url_android", "https://lumen.example/games/android");
  config.try_emplace("more_games_url_ios", "https://lumen.example/games/ios");
  config.try_emplace("feedback_email", "feedback@lumen.example");
  config.try_emplace("mailing_list_url", "https://lumen.example/newsletter/subscribe?u=lumen&EMAIL=");
  config.try_emplace("newsletter_guide_url", "https://lumen.example/newsletter/gems");
  config.try_emplace("promo_store_url", "https://lumen.example/games/next");
  return options;
}
