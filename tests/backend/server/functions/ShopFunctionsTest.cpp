#include "FunctionsFixture.h"
#include "backend/server/core/functions/ShopCatalog.h"

namespace backend::test {
namespace {

class ShopFunctions : public FunctionsTest {};

// Prices and grants of test_shop.json: Gold1 50 gems for 70 minutes, Gold2 120 for 175, FoilBasicPack 100 for
// pack type 101, FoilLegendPack 400 for 104.
TEST_P(ShopFunctions, PurchasesDebitThePriceOrAreRefusedWithoutSpending) {
  const Player player = SignIn();
  GiveGems(player, 270);
  const struct {
    const char* function;
    const char* item;
    const char* answer;
    std::int64_t balanceAfter;
  } steps[] = {
      {"ValidateShopPackPurchase", "30", "0_-1", 270},  // 400 > 270: refused, nothing spent
      {"ValidateShopGoldPurchase", "7", "120_175", 150},
      {"ValidateShopPackPurchase", "27", "100_101", 50},
      {"ValidateShopPackPurchase", "27", "0_-1", 50},
      {"ValidateShopGoldPurchase", "6", "50_70", 0},  // a balance equal to the price is enough
      {"ValidateShopGoldPurchase", "6", "0_0", 0},
  };
  for (const auto& step : steps) {
    EXPECT_EQ(Result(player, step.function, {{"IAPIndex", step.item}}), step.answer)
        << step.function << " " << step.item;
    EXPECT_EQ(Gems(player), step.balanceAfter) << step.function << " " << step.item;
  }
}

TEST_P(ShopFunctions, ItemsTheShopDoesNotSellAreBadRequests) {
  const Player player = SignIn();
  GiveGems(player, 1000);
  const struct {
    const char* function;
    nlohmann::json args;
  } cases[] = {
      {"ValidateShopGoldPurchase", {{"IAPIndex", "27"}}},  // a pack through the coin function
      {"ValidateShopPackPurchase", {{"IAPIndex", "6"}}},
      {"ValidateShopPackPurchase", {{"IAPIndex", "8"}}},  // not in this table
      {"ValidateShopGoldPurchase", {{"IAPIndex", "six"}}},
      {"ValidateShopGoldPurchase", nlohmann::json::object()},
  };
  for (const auto& c : cases) {
    const auto answer = Call(player, c.function, c.args);
    EXPECT_EQ(answer.status, 400) << c.function << " " << c.args.dump();
    EXPECT_EQ(answer.ErrorCode(), 1000) << answer.text;
  }
  EXPECT_EQ(Gems(player), 1000);
}

// Without a configured table the server finds content/shop/shop.json from where it runs: the table the game reads.
TEST_P(ShopFunctions, ServerWithoutConfiguredTableSellsFromTheShippedOne) {
  nlohmann::json config = FunctionsConfig();
  config.erase("shop");
  TestClient shipped(StartSecondServer(config));
  const auto table = server::functions::ShopCatalog::Load(std::string(LUMEN_SOURCE_DIR) + "/content/shop/shop.json");
  const auto* legend = table.Find(30);
  ASSERT_NE(legend, nullptr);

  const Player player = SignIn();
  GiveGems(player, legend->gemCost);
  const auto answer =
      shipped.Post("/v1/functions/execute", {{"name", "ValidateShopPackPurchase"}, {"args", {{"IAPIndex", "30"}}}},
                   player.ticket);
  ASSERT_EQ(answer.status, 200) << answer.text;
  EXPECT_EQ(answer.body["result"], std::to_string(legend->gemCost) + "_104");
  EXPECT_EQ(Gems(player), 0);
}

LUMEN_FUNCTIONS_BOTH_ENGINES(ShopFunctions);

}  // namespace
}  // namespace backend::test
