/*
 * Turns the JSON body of a sign-in into an Identity, the kind and external id an account is looked
 * up by. Device and custom ids are taken as the client states them after a check of their form,
 * while game-service ids are returned only once a code or signature has verified. The helpers
 * throw ApiError at the first bad field, so a returned Identity is complete. LimiterKey reads the
 * same fields without throwing, because it has to work on bodies that may yet be refused.
 */
#include "backend/server/core/IdentityReader.h"

#include "backend/protocol/ApiError.h"
#include "backend/protocol/GameServiceToken.h"
#include "backend/server/core/SecureRandom.h"

namespace backend::server {

using protocol::ApiError;
using protocol::ErrorCode;

namespace {

// Counted in bytes of the UTF-8 text.
constexpr std::size_t kMaxIdLength = 128;

Identity Named(std::string kind, std::string externalId) {
  Identity identity;
  identity.kind = std::move(kind);
  identity.externalId = std::move(externalId);
  return identity;
}

std::string RequireId(const nlohmann::json& body, const char* field) {
  // On a body that is not a JSON object find returns end(), so an array or a number is refused
  // here like a missing field.
  const auto it = body.find(field);
  if (it == body.end() || !it->is_string()) {
    throw ApiError(ErrorCode::InvalidParams, std::string("\"") + field + "\" must be a string");
  }
  auto value = it->get<std::string>();
  if (value.empty() || value.size() > kMaxIdLength) {
    throw ApiError(ErrorCode::InvalidParams, std::string("\"") + field + "\" must have 1 to 128 characters");
  }
  for (const char c : value) {
    // Without the cast, bytes of 0x80 and above would be negative where char is signed, and every
    // non-ASCII id would count as holding a control character.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      throw ApiError(ErrorCode::InvalidParams, std::string("\"") + field + "\" holds a control character");
    }
  }
  return value;
}

std::string RequireString(const nlohmann::json& body, const char* field, std::size_t maxLength) {
  const auto it = body.find(field);
  // An empty string passes, unlike in RequireId. The type is tested before get_ref, which throws
  // the JSON library's own exception on a value that is not a string.
  if (it == body.end() || !it->is_string() || it->get_ref<const std::string&>().size() > maxLength) {
    throw ApiError(ErrorCode::InvalidParams, std::string("\"") + field + "\" must be a string");
  }
  return it->get<std::string>();
}

}  // namespace

Identity IdentityReader::Device(const nlohmann::json& body) {
  const std::string platform = RequireString(body, "platform", 16);
  if (platform != "android" && platform != "ios") {
    throw ApiError(ErrorCode::InvalidParams, "\"platform\" must be \"android\" or \"ios\"");
  }
  // The platform itself becomes the kind, so the same device id on android and ios gives two
  // identities.
  return Named(platform, RequireId(body, "deviceId"));
}

Identity IdentityReader::Custom(const nlohmann::json& body) { return Named("custom", RequireId(body, "customId")); }

Identity IdentityReader::GameService(const nlohmann::json& body, const Config::GameService& settings,
                                     std::int64_t nowMs) {
  const std::string provider = RequireString(body, "provider", 16);
  if (provider == "google") {
    const std::string code = RequireString(body, "serverAuthCode", 2048);
    if (settings.googleSecret.empty()) {
      throw ApiError(ErrorCode::GameServiceNotConfigured, "this server accepts no Google sign-in");
    }
    // The player id comes out of the verified code, not from a field of the body. This check takes
    // its times in seconds, the Game Center one below in milliseconds.
    const auto player = protocol::GameServiceToken::VerifyServerAuthCode(settings.googleSecret, code, nowMs / 1000,
                                                                         settings.tokenMaxAgeSeconds);
    if (!player) throw ApiError(ErrorCode::InvalidIdentityToken, "the server auth code does not verify");
    // Past its age limit (and the allowed clock skew) a code no longer verifies, so it need not be kept longer.
    constexpr std::int64_t kSkewMarginMs = 120'000;
    // Both providers share the kind "gameservice"; the prefix keeps equal ids of the two apart.
    Identity google = Named("gameservice", "google:" + *player);
    google.oneTimeCodeHash = SecureRandom::Sha256Hex(code);
    // With nowMs 1,000,000 and an age limit of 300 seconds this is 1,000,000 + 300,000 + 120,000 =
    // 1,420,000.
    google.oneTimeCodeKeepUntilMs = nowMs + settings.tokenMaxAgeSeconds * 1000 + kSkewMarginMs;
    return google;
  }
  if (provider == "gamecenter") {
    protocol::GameServiceToken::Identity identity;
    identity.playerId = RequireId(body, "playerId");
    identity.publicKeyUrl = RequireString(body, "publicKeyUrl", 512);
    identity.salt = RequireString(body, "salt", 512);
    identity.signature = RequireString(body, "signature", 512);
    identity.timestamp = RequireString(body, "timestamp", 32);
    // The key URL only names a key we hold; it is never fetched.
    const auto key = settings.gameCenterKeys.find(identity.publicKeyUrl);
    if (key == settings.gameCenterKeys.end()) {
      throw ApiError(ErrorCode::GameServiceNotConfigured, "unknown publicKeyUrl");
    }
    if (!protocol::GameServiceToken::VerifyIdentity(identity, key->second, nowMs, settings.tokenMaxAgeSeconds * 1000)) {
      throw ApiError(ErrorCode::InvalidIdentityToken, "the Game Center signature does not verify");
    }
    return Named("gameservice", "gamecenter:" + identity.playerId);
  }
  throw ApiError(ErrorCode::InvalidParams, "\"provider\" must be \"google\" or \"gamecenter\"");
}

std::string IdentityReader::LimiterKey(const std::string& route, const nlohmann::json& body) {
  // A missing or non-string field reads as empty text, and a long one is cut so that the key stays
  // bounded. An empty body on the device route gives "device::".
  const auto text = [&](const char* field) {
    const auto it = body.find(field);
    return it != body.end() && it->is_string() ? it->get<std::string>().substr(0, kMaxIdLength) : std::string();
  };
  if (route == "device") return "device:" + text("platform") + ":" + text("deviceId");
  if (route == "custom") return "custom:" + text("customId");
  // Has the same form as the externalId GameService builds, for example "gamecenter:G1".
  if (text("provider") == "gamecenter") return "gamecenter:" + text("playerId");
  return "";
}

}  // namespace backend::server
