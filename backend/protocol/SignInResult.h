#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace backend::protocol {

// Answer of every /v1/auth/... call.
struct SignInResult {
  std::string playerId;
  std::string sessionTicket;
  bool newlyCreated = false;
};

void to_json(nlohmann::json& j, const SignInResult& r);
void from_json(const nlohmann::json& j, SignInResult& r);

}  // namespace backend::protocol
