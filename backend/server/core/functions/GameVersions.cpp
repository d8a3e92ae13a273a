/*
 * Looks up and stores one version text per OS type. GetGameVersion checks the type, then Get
 * prefers the stored row over the configured text. Get returns stored text unchecked, so Set
 * validates both values before writing.
 */
#include "backend/server/core/functions/GameVersions.h"

#include <stdexcept>

#include "backend/protocol/ApiError.h"

namespace backend::server::functions {

void GameVersions::Register(FunctionRegistry& registry) { registry.Add("GetGameVersion", GetGameVersion); }

bool GameVersions::IsOsType(const std::string& osType) { return osType == "0" || osType == "1"; }

std::string GameVersions::Get(Transaction& tx, const FunctionSettings& settings, const std::string& osType) {
  if (const auto row = tx.QueryOne("SELECT version FROM fn_game_versions WHERE os_type = ?", {osType})) {
    return row->Text(0);
  }
  const auto configured = settings.gameVersions.find(osType);
  return configured != settings.gameVersions.end() ? configured->second : "0";
}

void GameVersions::Set(Transaction& tx, const std::string& osType, const std::string& version, std::int64_t nowMs) {
  if (!IsOsType(osType)) throw std::invalid_argument("OS type must be 0 (iOS) or 1 (Android)");
  if (!FunctionSettings::IsVersionText(version))
    throw std::invalid_argument("version must be a decimal number such as 1.52");
  // The OS type is the conflict key, so setting "1" again overwrites its row and time instead of
  // adding a second row.
  tx.Execute(
      "INSERT INTO fn_game_versions (os_type, version, updated_ms) VALUES (?, ?, ?) "
      "ON CONFLICT (os_type) DO UPDATE SET version = excluded.version, updated_ms = excluded.updated_ms",
      {osType, version, nowMs});
}

FunctionAnswer GameVersions::GetGameVersion(const FunctionCall& call) {
  const std::string osType = call.args.Text("OSType", 8);
  // Without this check an unknown type would fall through to Get's "0" and look like a real
  // answer.
  if (!IsOsType(osType)) throw protocol::ApiError(protocol::ErrorCode::InvalidParams, "OSType must be \"0\" or \"1\"");
  return call.server.database.WithSingleRead([&](Transaction& tx) {
    // The version goes out as a JSON string, so "1.50" keeps its trailing zero.
    return FunctionAnswer{Get(tx, call.settings, osType), {}};
  });
}

}  // namespace backend::server::functions
