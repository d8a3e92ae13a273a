/*
 * Converts the sign-in answer to and from JSON; reading throws without an id or ticket, while a
 * missing newlyCreated means false.
 */
#include "backend/protocol/SignInResult.h"

namespace backend::protocol {

void to_json(nlohmann::json& j, const SignInResult& r) {
  j = {{"playerId", r.playerId}, {"sessionTicket", r.sessionTicket}, {"newlyCreated", r.newlyCreated}};
}

void from_json(const nlohmann::json& j, SignInResult& r) {
  j.at("playerId").get_to(r.playerId);
  j.at("sessionTicket").get_to(r.sessionTicket);
  r.newlyCreated = j.value("newlyCreated", false);
}

}  // namespace backend::protocol
