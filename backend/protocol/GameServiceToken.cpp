/*
 * Issues and checks two kinds of credential: a text code authenticated with HMAC-SHA256 under a
 * shared secret, and an identity signed with an Ed25519 key pair. Each Verify method rebuilds
 * exactly the bytes its Issue partner authenticated, then applies a time window. Nothing is stored
 * between calls: keys and the current time come from the caller, in seconds for the code and in
 * milliseconds for the identity. Issuers throw on an unusable key, while verifiers answer nullopt
 * or false for it.
 */
#include "backend/protocol/GameServiceToken.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <charconv>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "backend/protocol/Base64.h"

namespace backend::protocol {

namespace {

constexpr std::string_view kCodePrefix = "lgs1.";
// Counted in bytes; both Verify methods refuse a longer id.
constexpr std::size_t kMaxPlayerIdLength = 128;
constexpr std::size_t kMaxCodeLength = 2048;
// How far ahead of the verifier's clock an issue time may lie. VerifyServerAuthCode divides it by
// 1000 because its times are in seconds.
constexpr std::int64_t kClockSkewMs = 60'000;

std::string RandomBytes(std::size_t n) {
  std::string bytes(n, '\0');
  // Ignoring a failure here would leave the string zero-filled, and a secret, salt or nonce made
  // from it would be predictable.
  if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(n)) != 1) {
    throw std::runtime_error("random generator failed");
  }
  return bytes;
}

std::string Hmac(std::string_view key, std::string_view message) {
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
           reinterpret_cast<const unsigned char*>(message.data()), message.size(), mac, &length) == nullptr) {
    throw std::runtime_error("HMAC failed");
  }
  // The MAC is raw bytes and may contain zeros, so its length (32 for SHA-256) is passed
  // explicitly.
  return {reinterpret_cast<const char*>(mac), length};
}

// OpenSSL objects need their own free functions; these deleters let unique_ptr release them on
// every return and throw.
struct PkeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct MdCtxFree {
  void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyFree>;
using MdCtxPtr = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;

// Signing and verifying both build their message here, so a change of order or width invalidates
// signatures already issued. The salt is the raw bytes, not their Base64 text.
std::string SignedMessage(std::string_view playerId, std::string_view salt, std::int64_t timestampMs) {
  std::string message(playerId);
  message += salt;
  const auto ts = static_cast<std::uint64_t>(timestampMs);
  // Writes the highest byte first whatever the machine's byte order: 1000 (0x3E8) becomes six zero
  // bytes, then 03 E8.
  for (int shift = 56; shift >= 0; shift -= 8) message += static_cast<char>((ts >> shift) & 0xFF);
  return message;
}

std::optional<std::int64_t> ParseInt(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops quietly at the first character it cannot use, so the end check is what
  // refuses "123x". Empty text and overflow are reported through ec.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string GameServiceToken::GenerateSecret() { return Base64::Encode(RandomBytes(32)); }

std::string GameServiceToken::IssueServerAuthCode(std::string_view secret, std::string_view playerId,
                                                  std::int64_t nowSeconds) {
  const auto key = Base64::Decode(secret);
  if (!key || key->empty()) throw std::invalid_argument("server auth code secret is not Base64");
  const nlohmann::json payload = {
      {"sub", std::string(playerId)}, {"iat", nowSeconds}, {"nonce", Base64::EncodeUrl(RandomBytes(12))}};
  std::string code(kCodePrefix);
  code += Base64::EncodeUrl(payload.dump());
  // The MAC covers the prefix and the payload but not the dot added next, because the verifier
  // hashes everything before the last dot.
  const std::string mac = Hmac(*key, code);
  code += '.';
  code += Base64::EncodeUrl(mac);
  return code;
}

std::optional<std::string> GameServiceToken::VerifyServerAuthCode(std::string_view secret, std::string_view code,
                                                                  std::int64_t nowSeconds, std::int64_t maxAgeSeconds) {
  const auto key = Base64::Decode(secret);
  if (!key || key->empty() || code.size() > kMaxCodeLength || !code.starts_with(kCodePrefix)) return std::nullopt;
  // Base64url text has no dot, so the last one separates the MAC. The prefix's own dot is at index
  // 4, below its size of 5, so a code lacking the second dot is refused.
  const std::size_t dot = code.rfind('.');
  if (dot == std::string_view::npos || dot < kCodePrefix.size()) return std::nullopt;
  const std::string_view signedPart = code.substr(0, dot);
  const auto mac = Base64::Decode(code.substr(dot + 1));
  const std::string expected = Hmac(*key, signedPart);
  // Sizes are compared first because CRYPTO_memcmp reads the full length from both buffers. Its
  // running time does not reveal where they differ.
  if (!mac || mac->size() != expected.size() || CRYPTO_memcmp(mac->data(), expected.data(), expected.size()) != 0) {
    return std::nullopt;
  }
  const auto payloadText = Base64::Decode(signedPart.substr(kCodePrefix.size()));
  if (!payloadText) return std::nullopt;
  // The false argument turns exceptions off: malformed JSON gives a discarded value, which
  // is_object() then refuses.
  const auto payload = nlohmann::json::parse(*payloadText, nullptr, false);
  if (!payload.is_object() || !payload.contains("sub") || !payload["sub"].is_string() || !payload.contains("iat") ||
      !payload["iat"].is_number_integer()) {
    return std::nullopt;
  }
  const auto issued = payload["iat"].get<std::int64_t>();
  const auto playerId = payload["sub"].get<std::string>();
  // With nowSeconds 1000 and maxAgeSeconds 300, issue times from 700 to 1060 pass, both ends
  // included.
  if (issued > nowSeconds + kClockSkewMs / 1000 || nowSeconds - issued > maxAgeSeconds) return std::nullopt;
  if (playerId.empty() || playerId.size() > kMaxPlayerIdLength) return std::nullopt;
  return playerId;
}

GameServiceToken::KeyPair GameServiceToken::GenerateKeyPair() {
  EVP_PKEY* raw = nullptr;
  std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr),
                                                                  &EVP_PKEY_CTX_free);
  if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1 || EVP_PKEY_keygen(ctx.get(), &raw) != 1) {
    throw std::runtime_error("Ed25519 key generation failed");
  }
  // Takes ownership of raw at once, so the key is freed even if the export below throws.
  const PkeyPtr key(raw);
  std::string priv(32, '\0');
  std::string pub(32, '\0');
  // Each length goes in as the buffer's capacity and comes back as the number of bytes written.
  std::size_t privLength = priv.size();
  std::size_t pubLength = pub.size();
  if (EVP_PKEY_get_raw_private_key(key.get(), reinterpret_cast<unsigned char*>(priv.data()), &privLength) != 1 ||
      EVP_PKEY_get_raw_public_key(key.get(), reinterpret_cast<unsigned char*>(pub.data()), &pubLength) != 1) {
    throw std::runtime_error("Ed25519 key export failed");
  }
  return {Base64::Encode(priv), Base64::Encode(pub)};
}

GameServiceToken::Identity GameServiceToken::IssueIdentity(std::string_view privateKey, std::string_view publicKeyUrl,
                                                           std::string_view playerId, std::int64_t nowMs) {
  const auto keyBytes = Base64::Decode(privateKey);
  if (!keyBytes || keyBytes->size() != 32) throw std::invalid_argument("Ed25519 private key is not 32 bytes of Base64");
  const PkeyPtr key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr,
                                                 reinterpret_cast<const unsigned char*>(keyBytes->data()), 32));
  if (!key) throw std::runtime_error("Ed25519 key import failed");
  const std::string salt = RandomBytes(16);
  const std::string message = SignedMessage(playerId, salt, nowMs);
  const MdCtxPtr ctx(EVP_MD_CTX_new());
  std::string signature(64, '\0');
  std::size_t length = signature.size();
  // Ed25519 does its own hashing, so the digest argument stays null and the whole message goes
  // through a single EVP_DigestSign call.
  if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
      EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                     reinterpret_cast<const unsigned char*>(message.data()), message.size()) != 1) {
    throw std::runtime_error("Ed25519 signing failed");
  }
  signature.resize(length);
  return {std::string(playerId), std::string(publicKeyUrl), Base64::Encode(salt), Base64::Encode(signature),
          std::to_string(nowMs)};
}

bool GameServiceToken::VerifyIdentity(const Identity& identity, std::string_view publicKey, std::int64_t nowMs,
                                      std::int64_t maxAgeMs) {
  if (identity.playerId.empty() || identity.playerId.size() > kMaxPlayerIdLength) return false;
  const auto keyBytes = Base64::Decode(publicKey);
  const auto salt = Base64::Decode(identity.salt);
  const auto signature = Base64::Decode(identity.signature);
  const auto timestamp = ParseInt(identity.timestamp);
  // The key size must be checked before the import below, which is told to read exactly 32 bytes.
  if (!keyBytes || keyBytes->size() != 32 || !salt || salt->size() > 256 || !signature || signature->size() != 64 ||
      !timestamp) {
    return false;
  }
  if (*timestamp > nowMs + kClockSkewMs || nowMs - *timestamp > maxAgeMs) return false;
  const PkeyPtr key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                                reinterpret_cast<const unsigned char*>(keyBytes->data()), 32));
  const MdCtxPtr ctx(EVP_MD_CTX_new());
  if (!key || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
  // Built from the decoded salt and the parsed number, as IssueIdentity signs the raw values and
  // encodes them afterwards.
  const std::string message = SignedMessage(identity.playerId, *salt, *timestamp);
  // A mismatch gives 0 and other errors may give a negative value, so only 1 counts as verified.
  return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature->data()), signature->size(),
                          reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
}

}  // namespace backend::protocol
