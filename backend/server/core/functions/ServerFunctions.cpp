/*
 * Turns a function name into a call of its handler. Construction takes the settings, loads the
 * shop table they name and fills one registry per channel; after that Execute only looks up the
 * name and hands the handler a FunctionCall with context, settings, shop, player and arguments.
 */
#include "backend/server/core/functions/ServerFunctions.h"

#include "backend/protocol/ApiError.h"
#include "backend/server/core/functions/AccountFunctions.h"
#include "backend/server/core/functions/GameVersions.h"
#include "backend/server/core/functions/GrantFunctions.h"
#include "backend/server/core/functions/RewardFunctions.h"
#include "backend/server/core/functions/SeasonFunctions.h"
#include "backend/server/core/functions/ShopFunctions.h"
#include "backend/server/core/functions/TimeFunctions.h"

namespace backend::server::functions {

ServerFunctions::ServerFunctions(const ServerContext& context)
    : ServerFunctions(context, FunctionSettings::FromJson(context.config.Json())) {}

// The shop is loaded from m_Settings because the parameter has been moved from by then. This
// relies on m_Settings being declared before m_Shop in the class. The context is kept by reference
// and must outlive this object.
ServerFunctions::ServerFunctions(const ServerContext& context, FunctionSettings settings)
    : m_Context(context), m_Settings(std::move(settings)), m_Shop(LoadShop(m_Settings)) {
  RegisterAll();
}

ShopCatalog ServerFunctions::LoadShop(const FunctionSettings& settings) {
  return ShopCatalog::Load(settings.shopFile.empty() ? ShopCatalog::DefaultFile()
                                                     : std::filesystem::path(settings.shopFile));
}

void ServerFunctions::RegisterAll() {
  TimeFunctions::Register(m_Functions);
  GameVersions::Register(m_Functions);
  RewardFunctions::Register(m_Functions);
  ShopFunctions::Register(m_Functions);
  SeasonFunctions::Register(m_Functions);
  AccountFunctions::Register(m_Functions);
  // The one group that is given both registries; the script channel holds only what it adds there.
  GrantFunctions::Register(m_Functions, m_Scripts);
}

FunctionAnswer ServerFunctions::Execute(FunctionChannel channel, const std::string& name, const std::string& playerId,
                                        const nlohmann::json& args) const {
  // A name is looked up in its own channel alone, so a function registered for one is unknown in
  // the other unless it was added to both.
  const FunctionRegistry& registry = channel == FunctionChannel::Functions ? m_Functions : m_Scripts;
  const FunctionHandler* handler = registry.Find(name);
  if (handler == nullptr) {
    throw protocol::ApiError(protocol::ErrorCode::FunctionNotFound, "no server function named " + name);
  }
  // Null arguments become an empty object, so a call without any reads like one with every field
  // left out.
  const FunctionArgs functionArgs(args.is_null() ? nlohmann::json::object() : args);
  const FunctionCall call{m_Context, m_Settings, m_Shop, playerId, functionArgs};
  return (*handler)(call);
}

}  // namespace backend::server::functions
