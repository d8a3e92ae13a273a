#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace backend::protocol {

// Credentials of the game-service stand-in, which issues what a real game service would hand the client, and
// the server's check of them. Keys are Base64 text and come from configuration, never from the request.
//
// Google-style server auth code: "lgs1.<payload>.<mac>", payload = Base64url JSON {"sub": player id,
// "iat": issue time in seconds, "nonce": random}, mac = Base64url HMAC-SHA256(key, "lgs1." + payload).
//
// Game-Center-style identity: an Ed25519 signature over player id + salt bytes + timestamp (milliseconds,
// 8 bytes big-endian). The server knows public keys by their publicKeyUrl and never fetches the URL.
class GameServiceToken {
 public:
  struct KeyPair {
    std::string privateKey;  // Base64 of the raw 32-byte Ed25519 private key
    std::string publicKey;   // Base64 of the raw 32-byte Ed25519 public key
  };

  struct Identity {
    std::string playerId;
    std::string publicKeyUrl;
    std::string salt;       // Base64
    std::string signature;  // Base64
    std::string timestamp;  // decimal milliseconds since 1970
  };

  // 32 random bytes, Base64: a fresh HMAC key for the server auth code.
  static std::string GenerateSecret();
  static std::string IssueServerAuthCode(std::string_view secret, std::string_view playerId, std::int64_t nowSeconds);
  // The player id the code names, when the MAC matches and it was issued at most maxAgeSeconds ago.
  static std::optional<std::string> VerifyServerAuthCode(std::string_view secret, std::string_view code,
                                                         std::int64_t nowSeconds, std::int64_t maxAgeSeconds);

  static KeyPair GenerateKeyPair();
  static Identity IssueIdentity(std::string_view privateKey, std::string_view publicKeyUrl, std::string_view playerId,
                                std::int64_t nowMs);
  // True when the signature verifies under publicKey and the timestamp is within maxAgeMs of nowMs.
  static bool VerifyIdentity(const Identity& identity, std::string_view publicKey, std::int64_t nowMs,
                             std::int64_t maxAgeMs);
};

}  // namespace backend::protocol
