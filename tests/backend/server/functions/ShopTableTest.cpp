/*
 * Tests the shop catalogue and the function settings directly, without a server or database. The
 * shipped table is checked item by item, broken tables go to the parser as text, and the content
 * lookup runs against a scratch folder tree. The settings tests compare defaults with values read
 * from JSON. The lookup test changes the working folder and environment of the whole process, so
 * it puts both back at its end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "backend/server/core/functions/FunctionSettings.h"
#include "backend/server/core/functions/ShopCatalog.h"

namespace {

using backend::server::functions::FunctionSettings;
using backend::server::functions::ShopCatalog;
using backend::server::functions::ShopItemKind;

// The shipped table must sell every gem-shop item the game lists, each premium pack opening its premium type.
TEST(ShopTable, ShippedTableSellsEveryGemShopItem) {
  const ShopCatalog shop = ShopCatalog::Load(std::string(LUMEN_SOURCE_DIR) + "/content/shop/shop.json");
  for (const int gold : {6, 7, 8}) {
    const auto* item = shop.Find(gold);
    ASSERT_NE(item, nullptr) << gold;
    EXPECT_EQ(item->kind, ShopItemKind::Gold);
    EXPECT_GT(item->gemCost, 0);
    EXPECT_GT(item->GoldMinutes(), 0);
  }
  for (const int pack : {27, 28, 29, 30}) {
    const auto* item = shop.Find(pack);
    ASSERT_NE(item, nullptr) << pack;
    EXPECT_EQ(item->kind, ShopItemKind::Pack);
    // Packs map in order onto pack types: item 27 gives 101, item 30 gives 30 - 27 + 101 = 104.
    EXPECT_EQ(item->packType, pack - 27 + 101);
  }
  // Three gold items and four packs. An item added to the shipped table fails here until this test
  // lists it too.
  EXPECT_EQ(shop.Items().size(), 7u);
}

// The cases are a top level that is no object, an empty item list, a zero price, gold without a
// multiplier, a negative pack type, an unknown kind, two items with value 6, and malformed JSON.
// Parse must report the last as std::runtime_error too, which the JSON library's own exceptions do
// not derive from.
TEST(ShopTable, BrokenTablesAreRefused) {
  const char* cases[] = {
      "[]",
      R"({"items": []})",
      R"({"items": [{"name": "A", "value": 6, "kind": "gold", "gemCost": 0, "goldMultiplier": 1}]})",
      R"({"items": [{"name": "A", "value": 6, "kind": "gold", "gemCost": 5}]})",
      R"({"items": [{"name": "A", "value": 27, "kind": "pack", "gemCost": 5, "packType": -1}]})",
      R"({"items": [{"name": "A", "value": 27, "kind": "crate", "gemCost": 5}]})",
      R"({"items": [{"name": "A", "value": 6, "kind": "gold", "gemCost": 5, "goldMultiplier": 1},
                    {"name": "B", "value": 6, "kind": "gold", "gemCost": 9, "goldMultiplier": 2}]})",
      "{not json",
  };
  for (const char* text : cases) EXPECT_THROW(ShopCatalog::Parse(text), std::runtime_error) << text;
}

// Where the server finds its content: the environment's folder, the installed one beside bin/, the working
// folder's, and otherwise the tree it was built from, wherever its build folder lies.
TEST(ShopTable, ContentIsFoundInstalledOrFromTheBuild) {
  namespace fs = std::filesystem;
  // The process id keeps concurrent runs apart; the removal clears what an earlier run with the
  // same id left behind.
  const fs::path scratch = fs::temp_directory_path() / ("lumen-content-" + std::to_string(::getpid()));
  fs::remove_all(scratch);
  fs::create_directories(scratch / "prefix" / "bin");
  fs::create_directories(scratch / "prefix" / "share" / "lumen" / "content" / "shop");
  std::ofstream(scratch / "prefix" / "share" / "lumen" / "content" / "shop" / "shop.json") << "{}";
  // This bin folder has no share/lumen/content beside it, so a lookup from here has to fall back.
  fs::create_directories(scratch / "elsewhere" / "bin");
  const fs::path workingFolder = fs::current_path();
  fs::current_path(scratch);  // no content/ here
  const char* env = std::getenv("LUMEN_CONTENT_DIR");
  // Copied before the environment changes, because the pointer from getenv may not stay valid
  // after that.
  const std::string saved = env != nullptr ? env : "";
  ::unsetenv("LUMEN_CONTENT_DIR");

  EXPECT_EQ(ShopCatalog::ContentDir(scratch / "prefix" / "bin"), scratch / "prefix" / "share" / "lumen" / "content");
  const fs::path fromBuild = ShopCatalog::ContentDir(scratch / "elsewhere" / "bin");
  EXPECT_TRUE(fs::exists(fromBuild / "shop" / "shop.json")) << fromBuild;
  EXPECT_NO_THROW(ShopCatalog::Load(ShopCatalog::DefaultFile()));
  ::setenv("LUMEN_CONTENT_DIR", (scratch / "chosen").c_str(), 1);
  // The chosen folder does not exist while the installed one does, so the variable wins without a
  // check that its folder is there.
  EXPECT_EQ(ShopCatalog::ContentDir(scratch / "prefix" / "bin"), scratch / "chosen");

  if (saved.empty()) ::unsetenv("LUMEN_CONTENT_DIR");
  else ::setenv("LUMEN_CONTENT_DIR", saved.c_str(), 1);
  // Step out of the scratch folder before deleting it, or the process would be left in a removed
  // working folder.
  fs::current_path(workingFolder);
  fs::remove_all(scratch);
}

// Ranks count from 0, and -1 means no rank. The cases probe band edges: 3 and 9 both pay 1000, 10
// and 99 both pay 500, and 100 pays nothing.
TEST(FunctionSettings, SeasonRewardDefaultsFollowTheRankTable) {
  const FunctionSettings settings;
  const std::pair<int, long> cases[] = {{-1, 0},   {0, 10000}, {1, 5000}, {2, 3000}, {3, 1000},
                                        {9, 1000}, {10, 500},  {99, 500}, {100, 0}};
  for (const auto& [rank, gems] : cases) EXPECT_EQ(settings.SeasonGemsForRank(rank), gems) << rank;
}

TEST(FunctionSettings, ConfigSectionsOverrideAndBadValuesAreRefused) {
  const auto settings = FunctionSettings::FromJson(nlohmann::json::parse(
      R"({"rewards": {"dailyGems": 7}, "season": {"rewardGems": [{"firstRank": 0, "lastRank": 4, "gems": 99}]},
          "accounts": {"deletionGraceDays": 2}})"));
  EXPECT_EQ(settings.dailyGems, 7);
  EXPECT_EQ(settings.advertGems, FunctionSettings{}.advertGems);
  EXPECT_EQ(settings.SeasonGemsForRank(4), 99);
  // A configured list replaces the default bands instead of adding to them: rank 9 is paid by
  // default, but here payment ends at rank 4.
  EXPECT_EQ(settings.SeasonGemsForRank(5), 0);
  // Configured in days, held in seconds: 2 days become 172800.
  EXPECT_EQ(settings.deletionGraceSeconds, 2 * 86400);
  EXPECT_THROW(FunctionSettings::FromJson(nlohmann::json::parse(R"({"rewards": {"dailyGems": -1}})")),
               std::runtime_error);
  EXPECT_THROW(FunctionSettings::FromJson(nlohmann::json::parse(R"({"season": {"maxPointsPerCall": 0}})")),
               std::runtime_error);
}

}  // namespace
