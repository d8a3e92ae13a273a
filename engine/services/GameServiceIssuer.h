#pragma once

#include <cstdint>
#include <string>

#include "engine/core/AppSettings.h"
#include "engine/services/GameServiceCredentials.h"

namespace engine {

// Makes the credentials the game-service stand-in hands out for its signed-in player. The default one signs
// nothing; the app installs one that signs with the scheme its backend checks.
class GameServiceIssuer {
 public:
  virtual ~GameServiceIssuer() = default;
  [[nodiscard]] virtual GameServiceCredentials Issue(const std::string& playerId, RuntimePlatform platform,
                                                     int64_t nowMs) = 0;
};

}  // namespace engine
