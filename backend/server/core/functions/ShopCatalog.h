#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backend::server::functions {

enum class ShopItemKind { Gold, Pack };

// One gem-shop entry as content/shop lists it.
struct ShopItem {
  std::string name;
  int value = 0;  // the EShopItem number the client sends as IAPIndex
  ShopItemKind kind = ShopItemKind::Gold;
  std::int64_t gemCost = 0;
  double goldMultiplier = 0;  // coin packs: multiples of 70 minutes of earnings
  int packType = 0;           // premium packs: the pack type the client opens

  // What the purchase answer reports as the gold amount: minutes of earnings granted, at least 1.
  [[nodiscard]] std::int64_t GoldMinutes() const;
};

// The shop table shared by the server and the game. Loading validates every entry, so a broken
// table stops the server at start instead of mispricing purchases later.
class ShopCatalog {
 public:
  static ShopCatalog Parse(std::string_view jsonText);  // throws std::runtime_error on a bad table
  static ShopCatalog Load(const std::filesystem::path& file);
  // The content folder: $LUMEN_CONTENT_DIR when set; else the installed one beside the program's folder
  // (bin/ and share/lumen/content/ under one prefix); else content/ in the working folder; else the source
  // tree the program was built from.
  static std::filesystem::path ContentDir(const std::filesystem::path& programFolder);
  // shop/shop.json below the content folder of the running program.
  static std::filesystem::path DefaultFile();

  [[nodiscard]] const ShopItem* Find(int value) const;
  [[nodiscard]] const std::vector<ShopItem>& Items() const { return m_Items; }

 private:
  std::vector<ShopItem> m_Items;
};

}  // namespace backend::server::functions
