#pragma once

#include "backend/server/core/functions/FunctionRegistry.h"

namespace backend::server::functions {

// Gem-shop purchases against the shop table: ValidateShopGoldPurchase answers "gemCost_goldAmount" and
// ValidateShopPackPurchase "gemCost_packType"; a balance that cannot cover the price answers "0_0" and
// "0_-1" and spends nothing.
class ShopFunctions {
 public:
  static void Register(FunctionRegistry& registry);

  static FunctionAnswer ValidateShopGoldPurchase(const FunctionCall& call);
  static FunctionAnswer ValidateShopPackPurchase(const FunctionCall& call);
};

}  // namespace backend::server::functions
