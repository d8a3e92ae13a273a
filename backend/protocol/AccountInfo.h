#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace backend::protocol {

// Answer of /v1/account/info. Times are ISO 8601 UTC; an identity the account lacks is null.
struct AccountInfo {
  std::string playerId;
  std::optional<std::string> displayName;
  std::string created;
  std::string lastLogin;
  std::optional<std::string> androidDeviceId;
  std::optional<std::string> iosDeviceId;
  std::optional<std::string> gameServiceId;
};

void to_json(nlohmann::json& j, const AccountInfo& a);
void from_json(const nlohmann::json& j, AccountInfo& a);

}  // namespace backend::protocol
