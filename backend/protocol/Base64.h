#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace backend::protocol {

// Standard (RFC 4648 section 4, padded) and URL-safe (section 5, unpadded) Base64.
class Base64 {
 public:
  static std::string Encode(std::string_view bytes);
  static std::string EncodeUrl(std::string_view bytes);
  // Accepts either alphabet, with or without padding; nullopt on any other character or a bad length.
  static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace backend::protocol
