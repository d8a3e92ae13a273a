/*
 * Draws random bytes from OpenSSL, encodes them as text, and hashes text with SHA-256. A failing
 * OpenSSL call becomes a std::runtime_error, because carrying on would hand out the zero-filled
 * buffer or an unset digest.
 */
#include "backend/server/core/SecureRandom.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

#include "backend/protocol/Base64.h"

namespace backend::server {

namespace {

std::string Bytes(std::size_t n) {
  std::string out(n, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(n)) != 1) {
    throw std::runtime_error("random generator failed");
  }
  return out;
}

std::string ToHex(const unsigned char* data, std::size_t n) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(n * 2);
  for (std::size_t i = 0; i < n; ++i) {
    // The high four bits come first: byte 0xA7 becomes "a7", so n bytes give 2n characters.
    out += kDigits[data[i] >> 4];
    out += kDigits[data[i] & 15];
  }
  return out;
}

}  // namespace

std::string SecureRandom::Hex(std::size_t bytes) {
  const std::string raw = Bytes(bytes);
  return ToHex(reinterpret_cast<const unsigned char*>(raw.data()), raw.size());
}

std::string SecureRandom::Token(std::size_t bytes) { return protocol::Base64::EncodeUrl(Bytes(bytes)); }

std::string SecureRandom::Sha256Hex(const std::string& text) {
  // Sized for the largest digest OpenSSL supports; length then reports the 32 bytes SHA-256 fills,
  // which become 64 hex characters.
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("SHA-256 failed");
  }
  return ToHex(digest, length);
}

}  // namespace backend::server
