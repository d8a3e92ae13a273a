/*
 * Finds the shop's JSON table and reads it into a list of entries. Load checks the size, then the
 * overall shape, then each row: a bad file fails as a whole, while a row without a known item name
 * is only left out.
 */
#include "game/economy/ShopItemTable.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"

std::filesystem::path ShopItemTable::DefaultPath() {
  std::string content = engine::World::Require().App().Config("content_dir");
#ifdef LUMEN_CONTENT_DIR
  // The configured directory wins; the one built in is used only when the setting is empty.
  if (content.empty()) content = LUMEN_CONTENT_DIR;
#endif
  return std::filesystem::path(content) / "shop" / "shop.json";
}

std::optional<std::vector<ShopItemEntry>> ShopItemTable::Load(const std::filesystem::path& path, std::string* error) {
  constexpr std::uintmax_t kMaxBytes = 1 << 20;
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  // The limit of 1,048,576 bytes is checked before anything is read into memory. error must point
  // to a string, as it is written without a check.
  if (ec || size > kMaxBytes) {
    *error = "cannot read " + path.string();
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, broken JSON comes back as a discarded value, which the next test
  // catches.
  const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("items") || !doc["items"].is_array()) {
    *error = path.string() + " is not a shop table";
    return std::nullopt;
  }
  std::vector<ShopItemEntry> items;
  for (const nlohmann::json& row : doc["items"]) {
    if (!row.is_object() || !row.contains("name") || !row["name"].is_string()) continue;
    ShopItemEntry entry;
    entry.item = ShopItemFromName(row["name"].get<std::string>());
    if (entry.item == EShopItem::None) continue;
    entry.isGold = row.value("kind", std::string()) == "gold";
    // A missing or non-integer cost leaves the entry's default in place.
    if (row.contains("gemCost") && row["gemCost"].is_number_integer()) entry.gemCost = row["gemCost"].get<int>();
    if (row.contains("goldMultiplier") && row["goldMultiplier"].is_number())
      entry.goldMultiplier = row["goldMultiplier"].get<float>();
    if (row.contains("packType") && row["packType"].is_number_integer()) entry.packType = row["packType"].get<int>();
    items.push_back(entry);
  }
  return items;
}
