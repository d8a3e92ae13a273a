#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/economy/EShopItem.h"

// One item of the gem shop as the shop table lists it: the table the server sells from.
struct ShopItemEntry {
  EShopItem item = EShopItem::None;
  bool isGold = false;
  int gemCost = 200;
  float goldMultiplier = 1.0f;
  int packType = -1;
};

class ShopItemTable {
 public:
  // content/shop/shop.json below the world's "content_dir" setting, else the source tree's content folder.
  static std::filesystem::path DefaultPath();
  // The items in table order; nullopt with `error` set when the file is missing or malformed.
  static std::optional<std::vector<ShopItemEntry>> Load(const std::filesystem::path& path, std::string* error);
};
