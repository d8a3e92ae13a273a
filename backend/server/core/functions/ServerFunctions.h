#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "backend/server/core/ServerContext.h"
#include "backend/server/core/functions/FunctionRegistry.h"
#include "backend/server/core/functions/FunctionSettings.h"
#include "backend/server/core/functions/ShopCatalog.h"

namespace backend::server::functions {

enum class FunctionChannel { Functions, Scripts };

// Every server function of both channels with the settings and shop table they apply. Built once at server
// start: a bad config section or shop table stops the start with the reason.
class ServerFunctions {
 public:
  explicit ServerFunctions(const ServerContext& context);
  ServerFunctions(const ServerContext& context, FunctionSettings settings);

  // Runs the named function for the player. Throws protocol::ApiError: FunctionNotFound for an unknown
  // name, InvalidParams for bad arguments, and whatever the function refuses with.
  FunctionAnswer Execute(FunctionChannel channel, const std::string& name, const std::string& playerId,
                         const nlohmann::json& args) const;

  [[nodiscard]] const FunctionSettings& Settings() const { return m_Settings; }
  [[nodiscard]] const ShopCatalog& Shop() const { return m_Shop; }

  // The shop table named by the settings, else content/shop/shop.json.
  static ShopCatalog LoadShop(const FunctionSettings& settings);

 private:
  void RegisterAll();

  const ServerContext& m_Context;
  FunctionSettings m_Settings;
  ShopCatalog m_Shop;
  FunctionRegistry m_Functions;
  FunctionRegistry m_Scripts;
};

}  // namespace backend::server::functions
