/*
 * Gives nlohmann::json the conversions it finds by argument-dependent lookup, so they must stay in
 * the structs' namespace; a result converts its rows through the entry overloads.
 */
#include "backend/protocol/LeaderboardResult.h"

namespace backend::protocol {

void to_json(nlohmann::json& j, const LeaderboardEntry& e) {
  j = {{"position", e.position}, {"value", e.value}, {"displayName", e.displayName}, {"playerId", e.playerId}};
}

void from_json(const nlohmann::json& j, LeaderboardEntry& e) {
  j.at("position").get_to(e.position);
  j.at("value").get_to(e.value);
  // Only the name may be missing; at() throws for the other keys.
  e.displayName = j.value("displayName", "");
  j.at("playerId").get_to(e.playerId);
}

void to_json(nlohmann::json& j, const LeaderboardResult& r) { j = {{"version", r.version}, {"entries", r.entries}}; }

void from_json(const nlohmann::json& j, LeaderboardResult& r) {
  j.at("version").get_to(r.version);
  j.at("entries").get_to(r.entries);
}

}  // namespace backend::protocol
