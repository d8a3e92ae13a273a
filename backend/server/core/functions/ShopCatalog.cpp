/*
 * Finds the shop table and turns its JSON into checked items. DefaultFile asks ContentDir for the
 * folder, Load reads the file and Parse checks each entry before adding it, so a catalog is
 * returned complete or not at all. A bad table ends in Fail, whose text names the entry. Lookups
 * by value rely on Parse having refused duplicates.
 */
#include "backend/server/core/functions/ShopCatalog.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace backend::server::functions {

namespace {

constexpr double kGoldMinutesPerMultiplier = 70.0;
constexpr std::int64_t kMaxGemCost = 1'000'000'000;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error("shop table: " + what); }

// Messages use the zero-based index until the name is known to be good, and the name from then on.
ShopItem ParseItem(const nlohmann::json& entry, size_t index) {
  const std::string where = "item " + std::to_string(index);
  if (!entry.is_object()) Fail(where + " is not an object");
  ShopItem item;
  const auto name = entry.find("name");
  const auto value = entry.find("value");
  const auto kind = entry.find("kind");
  const auto cost = entry.find("gemCost");
  // The test against end() has to come first in each of these conditions, since the iterator of a
  // missing field cannot be dereferenced.
  if (name == entry.end() || !name->is_string() || name->get<std::string>().empty()) Fail(where + " needs a name");
  if (value == entry.end() || !value->is_number_integer()) Fail(where + " needs an integer value");
  if (cost == entry.end() || !cost->is_number_integer()) Fail(where + " needs an integer gemCost");
  item.name = name->get<std::string>();
  item.value = value->get<int>();
  item.gemCost = cost->get<std::int64_t>();
  if (item.gemCost <= 0 || item.gemCost > kMaxGemCost) Fail(item.name + ": gemCost out of range");
  // A missing kind or one that is not text becomes "", which matches neither branch and ends in
  // the message about the allowed kinds.
  const std::string kindText = kind != entry.end() && kind->is_string() ? kind->get<std::string>() : "";
  if (kindText == "gold") {
    item.kind = ShopItemKind::Gold;
    const auto multiplier = entry.find("goldMultiplier");
    if (multiplier == entry.end() || !multiplier->is_number()) Fail(item.name + " needs a goldMultiplier");
    item.goldMultiplier = multiplier->get<double>();
    // Written as a negated > so that NaN, for which every ordering comparison is false, is refused
    // too.
    if (!(item.goldMultiplier > 0) || !std::isfinite(item.goldMultiplier))
      Fail(item.name + ": goldMultiplier must be positive");
  } else if (kindText == "pack") {
    item.kind = ShopItemKind::Pack;
    const auto pack = entry.find("packType");
    if (pack == entry.end() || !pack->is_number_integer()) Fail(item.name + " needs an integer packType");
    item.packType = pack->get<int>();
    // Type 0 is allowed. A negative one could be mistaken for the "0_-1" that answers a refused
    // pack purchase.
    if (item.packType < 0) Fail(item.name + ": packType must not be negative");
  } else {
    Fail(item.name + ": kind must be \"gold\" or \"pack\"");
  }
  return item;
}

}  // namespace

// A multiplier of 1.5 gives 105 minutes. Rounding keeps a product that lands just under a whole
// number from losing a minute, and a multiplier of 0.001, which rounds to 0, still reports 1.
std::int64_t ShopItem::GoldMinutes() const {
  const double minutes = std::round(goldMultiplier * kGoldMinutesPerMultiplier);
  return minutes < 1 ? 1 : static_cast<std::int64_t>(minutes);
}

ShopCatalog ShopCatalog::Parse(std::string_view jsonText) {
  // The last argument turns parse exceptions off; malformed text comes back as a discarded value
  // and fails with the same kind of message as other bad tables.
  const nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) Fail("not a JSON object");
  const auto items = doc.find("items");
  if (items == doc.end() || !items->is_array() || items->empty()) Fail("needs a non-empty \"items\" array");
  ShopCatalog catalog;
  for (size_t i = 0; i < items->size(); ++i) {
    ShopItem item = ParseItem((*items)[i], i);
    // Find returns the first match, so a second entry with the same value could never be bought.
    if (catalog.Find(item.value) != nullptr) Fail("value " + std::to_string(item.value) + " listed twice");
    catalog.m_Items.push_back(std::move(item));
  }
  return catalog;
}

ShopCatalog ShopCatalog::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) Fail("cannot read " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str());
}

std::filesystem::path ShopCatalog::ContentDir(const std::filesystem::path& programFolder) {
  // The variable wins without a look at the folder, so a wrong path shows up when Load cannot read
  // the file. An empty variable counts as unset.
  if (const char* dir = std::getenv("LUMEN_CONTENT_DIR"); dir != nullptr && *dir != '\0') return dir;
  const std::filesystem::path shop = std::filesystem::path("shop") / "shop.json";
  std::error_code ec;
  // Installed: bin/lumen-server next to share/lumen/content/.
  if (!programFolder.empty()) {
    // A program in /usr/bin looks in /usr/share/lumen/content. The folder is taken only if the
    // table is in it; with the error code passed, a failed check means no instead of an exception.
    const std::filesystem::path installed = programFolder.parent_path() / "share" / "lumen" / "content";
    if (std::filesystem::exists(installed / shop, ec)) return installed;
  }
  if (std::filesystem::exists(std::filesystem::path("content") / shop, ec)) return "content";
#ifdef LUMEN_BUILD_CONTENT_DIR
  // Run from its build folder, wherever that is: the tree it was built from.
  return LUMEN_BUILD_CONTENT_DIR;
#else
  // Returned although the table was not found there, so that Load fails with a path that can be
  // reported.
  return "content";
#endif
}

std::filesystem::path ShopCatalog::DefaultFile() {
  std::error_code ec;
  // On Linux this link leads to the running program, whatever the working folder is. If it cannot
  // be read, the empty folder makes ContentDir skip the installed place.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ContentDir(ec ? std::filesystem::path() : program.parent_path()) / "shop" / "shop.json";
}

// The pointer leads into m_Items, so it is valid only while the catalog lives unchanged; null
// means no such item.
const ShopItem* ShopCatalog::Find(int value) const {
  for (const ShopItem& item : m_Items) {
    if (item.value == value) return &item;
  }
  return nullptr;
}

}  // namespace backend::server::functions
