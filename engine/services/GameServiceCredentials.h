#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// What a platform game service gives the game to prove its player to a backend: an Android-style one-time
// server auth code, or an iOS-style signed identity (public key address, salt, signature, timestamp).
struct GameServiceCredentials {
  std::string serverAuthCode;
  std::string playerId;
  std::string publicKeyUrl;
  std::vector<uint8_t> salt;
  std::vector<uint8_t> signature;
  uint64_t timestampMs = 0;
};

}  // namespace engine
