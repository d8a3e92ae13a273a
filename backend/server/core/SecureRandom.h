#pragma once

#include <string>

namespace backend::server {

// Identifiers and secrets from OpenSSL's generator.
class SecureRandom {
 public:
  // n random bytes as lower-case hex.
  static std::string Hex(std::size_t bytes);
  // n random bytes as unpadded Base64url.
  static std::string Token(std::size_t bytes);
  // SHA-256 of text as lower-case hex.
  static std::string Sha256Hex(const std::string& text);
};

}  // namespace backend::server
