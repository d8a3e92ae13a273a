/*
 * Encodes by packing three bytes into four 6-bit characters and decodes by collecting those bits
 * back into bytes. The two encoders share EncodeWith and differ in alphabet and padding, while
 * Decode reads both alphabets through one table built at compile time.
 */
#include "backend/protocol/Base64.h"

#include <array>
#include <cstdint>

namespace backend::protocol {

namespace {

constexpr std::string_view kStandard = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kUrl = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string EncodeWith(std::string_view bytes, std::string_view alphabet, bool pad) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than two bytes.
  for (; i + 2 < bytes.size(); i += 3) {
    const std::uint32_t n = (std::uint32_t(std::uint8_t(bytes[i])) << 16) |
                            (std::uint32_t(std::uint8_t(bytes[i + 1])) << 8) | std::uint8_t(bytes[i + 2]);
    out += alphabet[(n >> 18) & 63];
    out += alphabet[(n >> 12) & 63];
    out += alphabet[(n >> 6) & 63];
    out += alphabet[n & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest == 1) {
    // One byte fills 8 of the 12 bits in two characters and the rest are zero: "M" (0x4D) gives
    // indexes 19 and 16, so "TQ==".
    const std::uint32_t n = std::uint32_t(std::uint8_t(bytes[i])) << 16;
    out += alphabet[(n >> 18) & 63];
    out += alphabet[(n >> 12) & 63];
    if (pad) out += "==";
  } else if (rest == 2) {
    const std::uint32_t n =
        (std::uint32_t(std::uint8_t(bytes[i])) << 16) | (std::uint32_t(std::uint8_t(bytes[i + 1])) << 8);
    out += alphabet[(n >> 18) & 63];
    out += alphabet[(n >> 12) & 63];
    out += alphabet[(n >> 6) & 63];
    if (pad) out += '=';
  }
  return out;
}

constexpr std::array<int, 256> MakeDecodeTable() {
  std::array<int, 256> table{};
  for (auto& v : table) v = -1;
  // The alphabets differ only in their last two places, so '+' and '-' both map to 62, '/' and '_'
  // both to 63.
  for (int i = 0; i < 64; ++i) {
    table[static_cast<unsigned char>(kStandard[static_cast<std::size_t>(i)])] = i;
    table[static_cast<unsigned char>(kUrl[static_cast<std::size_t>(i)])] = i;
  }
  return table;
}

constexpr auto kDecode = MakeDecodeTable();

}  // namespace

std::string Base64::Encode(std::string_view bytes) { return EncodeWith(bytes, kStandard, true); }

std::string Base64::EncodeUrl(std::string_view bytes) { return EncodeWith(bytes, kUrl, false); }

std::optional<std::string> Base64::Decode(std::string_view text) {
  while (!text.empty() && text.back() == '=') text.remove_suffix(1);
  // A single leftover character holds 6 bits, too few for a byte.
  if (text.size() % 4 == 1) return std::nullopt;
  std::string out;
  out.reserve(text.size() * 3 / 4);
  std::uint32_t buffer = 0;
  int bits = 0;
  for (const char c : text) {
    const int v = kDecode[static_cast<unsigned char>(c)];
    if (v < 0) return std::nullopt;
    // Old bits shifted out at the top are already written; at most 12 are pending here.
    buffer = (buffer << 6) | static_cast<std::uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((buffer >> bits) & 0xFF);
    }
  }
  return out;
}

}  // namespace backend::protocol
