#pragma once

#include <string>

// Items of the gem shop. The number is sent to the server as decimal text, so it is part of the wire format.
enum class EShopItem {
  None = 0,
  Gold1 = 6,
  Gold2 = 7,
  Gold3 = 8,
  FoilBasicPack = 27,
  FoilRarePack = 28,
  FoilEpicPack = 29,
  FoilLegendPack = 30,
};

// The enum's own name ("Gold1", ...), as the analytics reports and the shop table name items.
std::string ShopItemName(EShopItem item);
EShopItem ShopItemFromName(const std::string& name);
