#pragma once

#include <cstdint>
#include <string>

namespace backend::server {

// A sign-in identity as stored in the table identities.
struct Identity {
  std::string kind;        // "android", "ios", "custom" or "gameservice"
  std::string externalId;  // the device id, custom id, or "google:ID" / "gamecenter:ID"
  // A credential good for one use (a server auth code): its SHA-256, and until when it could still verify.
  std::string oneTimeCodeHash;
  std::int64_t oneTimeCodeKeepUntilMs = 0;

  [[nodiscard]] bool IsGameService() const { return kind == "gameservice"; }
};

}  // namespace backend::server
