/*
 * Sells shop entries for gems: the item is looked up and its kind checked, Buy debits the price,
 * and the answer joins the price paid and what it bought with an underscore. The client sends only
 * the item's number; price and contents come from the server's table. The debit is the only write
 * made here.
 */
#include "backend/server/core/functions/ShopFunctions.h"

#include "backend/protocol/ApiError.h"
#include "backend/server/core/functions/FunctionPlayer.h"
#include "backend/server/core/functions/GemWallet.h"

namespace backend::server::functions {

namespace {

const ShopItem& FindItem(const FunctionCall& call, ShopItemKind kind) {
  const std::int64_t value = call.args.Int("IAPIndex");
  // The range is checked before the cast, as a large number could otherwise wrap onto a real item:
  // 4294967299 would become 3.
  const ShopItem* item = value >= 0 && value <= 1'000'000 ? call.shop.Find(static_cast<int>(value)) : nullptr;
  // A premium pack sent to the coin function, or the reverse, is refused here, before any gems are
  // taken.
  if (item == nullptr || item->kind != kind) {
    throw protocol::ApiError(protocol::ErrorCode::InvalidParams,
                             "IAPIndex " + std::to_string(value) +
                                 (kind == ShopItemKind::Gold ? " is not a coin pack" : " is not a premium pack"));
  }
  return *item;
}

// Debits the price in one transaction; answers whether the balance covered it.
bool Buy(const FunctionCall& call, const ShopItem& item) {
  // A first look without the lock that turns away players who are short of gems. The balance can
  // still fall before the lock is held, so the result of TryDebit is the one that counts.
  const bool shortOfGems = call.server.database.WithReadTransaction([&](Transaction& tx) {
    return FunctionPlayer::Peek(tx, call.playerId, "SELECT gems FROM fn_players WHERE player_id = ?").value_or(0) <
           item.gemCost;
  });
  if (shortOfGems) return false;
  return FunctionPlayer::Locked(call.server, call.playerId, [&](Transaction& tx, std::int64_t now) {
    return GemWallet::TryDebit(tx, call.playerId, item.gemCost, "shop " + item.name, now).has_value();
  });
}

}  // namespace

void ShopFunctions::Register(FunctionRegistry& registry) {
  registry.Add("ValidateShopGoldPurchase", ValidateShopGoldPurchase);
  registry.Add("ValidateShopPackPurchase", ValidateShopPackPurchase);
}

FunctionAnswer ShopFunctions::ValidateShopGoldPurchase(const FunctionCall& call) {
  const ShopItem& item = FindItem(call, ShopItemKind::Gold);
  // A refused purchase costs nothing and says so with "0_0". A pack for 50 gems with a multiplier
  // of 2 answers "50_140".
  if (!Buy(call, item)) return {"0_0", {}};
  return {std::to_string(item.gemCost) + "_" + std::to_string(item.GoldMinutes()), {}};
}

FunctionAnswer ShopFunctions::ValidateShopPackPurchase(const FunctionCall& call) {
  const ShopItem& item = FindItem(call, ShopItemKind::Pack);
  // The second part is -1 because 0 is a valid pack type: "80_0" is a sale of type 0 for 80 gems.
  if (!Buy(call, item)) return {"0_-1", {}};
  return {std::to_string(item.gemCost) + "_" + std::to_string(item.packType), {}};
}

}  // namespace backend::server::functions
