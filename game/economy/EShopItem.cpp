/*
 * Translates shop items to names and back by searching one small table.
 */
#include "game/economy/EShopItem.h"

#include <array>
#include <utility>

namespace {

// Both directions read this table, so a new shop item needs a row here. The array size must grow
// with it.
constexpr std::array<std::pair<EShopItem, const char*>, 7> kNames{{
    {EShopItem::Gold1, "Gold1"},
    {EShopItem::Gold2, "Gold2"},
    {EShopItem::Gold3, "Gold3"},
    {EShopItem::FoilBasicPack, "FoilBasicPack"},
    {EShopItem::FoilRarePack, "FoilRarePack"},
    {EShopItem::FoilEpicPack, "FoilEpicPack"},
    {EShopItem::FoilLegendPack, "FoilLegendPack"},
}};

}  // namespace

std::string ShopItemName(EShopItem item) {
  for (const auto& [value, name] : kNames)
    if (value == item) return name;
  // An item without a row gives its number as text, so None becomes "0".
  return std::to_string(static_cast<int>(item));
}

// The match is exact, including case: "gold1" gives None. The number text from ShopItemName is not
// read back either.
EShopItem ShopItemFromName(const std::string& name) {
  for (const auto& [value, text] : kNames)
    if (name == text) return value;
  return EShopItem::None;
}
