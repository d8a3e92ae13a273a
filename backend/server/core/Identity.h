#pragma once

#include <string>

namespace backend::server {

// A sign-in identity as stored in the table identities.
struct Identity {
  std::string kind;        // "android", "ios", "custom" or "gameservice"
  std::string externalId;  // the device id, custom id, or "google:ID" / "gamecenter:ID"

  [[nodiscard]] bool IsGameService() const { return kind == "gameservice"; }
};

}  // namespace backend::server
