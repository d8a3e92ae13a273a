/*
 * Converts AccountInfo to and from JSON through the to_json and from_json hooks that
 * nlohmann::json finds by argument-dependent lookup.
 */
#include "backend/protocol/AccountInfo.h"

namespace backend::protocol {

namespace {

nlohmann::json OrNull(const std::optional<std::string>& v) { return v ? nlohmann::json(*v) : nlohmann::json(nullptr); }

// A missing key, a null and a value of another type all read as nullopt, so the null that OrNull
// writes comes back as an absent value.
std::optional<std::string> Optional(const nlohmann::json& j, const char* key) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

}  // namespace

void to_json(nlohmann::json& j, const AccountInfo& a) {
  j = {{"playerId", a.playerId},
       {"displayName", OrNull(a.displayName)},
       {"created", a.created},
       {"lastLogin", a.lastLogin},
       {"androidDeviceId", OrNull(a.androidDeviceId)},
       {"iosDeviceId", OrNull(a.iosDeviceId)},
       {"gameServiceId", OrNull(a.gameServiceId)}};
}

void from_json(const nlohmann::json& j, AccountInfo& a) {
  j.at("playerId").get_to(a.playerId);
  a.displayName = Optional(j, "displayName");
  // A missing time becomes empty text, but one that is present and not a string throws, as a
  // missing playerId does.
  a.created = j.value("created", "");
  a.lastLogin = j.value("lastLogin", "");
  a.androidDeviceId = Optional(j, "androidDeviceId");
  a.iosDeviceId = Optional(j, "iosDeviceId");
  a.gameServiceId = Optional(j, "gameServiceId");
}

}  // namespace backend::protocol
