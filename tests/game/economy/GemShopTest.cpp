/*
 * Checks the gem shop from its item table to the moment a purchase is paid out. Pressing an item
 * compares its price with the player's gems and, if they suffice, puts the screen into a waiting
 * state until a server answer arrives as an event. Only an accepted answer spends gems and then
 * grants coins or opens a card pack. The tests queue those answers themselves and use recorders to
 * count the events that follow.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/CardOpeningSequence.h"
#include "game/core/events/AllEvents.h"
#include "game/economy/ShopItemTable.h"
#include "game/economy/ShopItemUI.h"
#include "game/economy/ShopScreen.h"
#include "tests/game/economy/EconomyWorld.h"

namespace {

struct Shop {
  explicit Shop(EconomyWorld& g) {
    engine::GameObject& root = g.world.CreateObject("GemShop");
    root.SetActive(false);
    screen = &root.AddComponent<ShopScreen>();
    screen->m_ScreenGroup = &g.world.CreateObject("Group", &root);
    screen->m_NotEnoughGemText = &g.world.CreateObject("NotEnough", &root);
    reveal = &g.world.CreateObject("Reveal").AddComponent<CardOpeningSequence>();
    screen->m_OpenPackCardScreen = reveal;
    // The tests rely on this order: 0 is a coin pack, 1 a card pack, and 2 a second entry for the
    // same coin pack, marked as an extension. The repeated item is what lets the highlight test
    // tell a first match from every match.
    for (const auto& [item, cost, factor, extension] :
         std::vector<std::tuple<EShopItem, int, float, bool>>{{EShopItem::Gold1, 50, 1.0f, false},
                                                              {EShopItem::FoilBasicPack, 100, 1.0f, false},
                                                              {EShopItem::Gold1, 50, 1.0f, true}}) {
      engine::GameObject& entry = g.world.CreateObject("Item", &root);
      auto& ui = entry.AddComponent<ShopItemUI>();
      ui.m_ShopItem = item;
      ui.m_GemCost = cost;
      ui.m_GoldGainMultiplyValue = factor;
      ui.m_IsShopExtension = extension;
      ui.m_ArrowIndicator = &g.world.CreateObject("Arrow", &entry);
      ui.m_ArrowIndicator->SetActive(false);
      ui.m_Text2 = &g.world.CreateObject("Amount", &entry).AddComponent<engine::Text>();
      screen->m_ShopItemUIList.push_back(&ui);
    }
    // Activated only after the item list is full, so the screen and its entries start with their
    // pointers in place.
    root.SetActive(true);
  }
  // The index is not checked, so it must be 0, 1 or 2.
  ShopItemUI& Item(size_t i) const { return *screen->m_ShopItemUIList[i]; }
  ShopScreen* screen = nullptr;
  CardOpeningSequence* reveal = nullptr;
};

// Spending is seen as a gem event with a negative value, so -50 means that 50 gems were paid.
// Coins keep the full big number because large amounts carry a notation beside the value.
struct Spent {
  Spent() {
    CEventManager::AddListener<CEventPlayer_AddGem>(this, &Spent::OnGem);
    CEventManager::AddListener<CEventPlayer_AddCoin>(this, &Spent::OnCoin);
  }
  ~Spent() {
    CEventManager::RemoveListener<CEventPlayer_AddGem>(this, &Spent::OnGem);
    CEventManager::RemoveListener<CEventPlayer_AddCoin>(this, &Spent::OnCoin);
  }
  void OnGem(const CEventPlayer_AddGem& e) { gems.push_back(e.m_GemValue); }
  void OnCoin(const CEventPlayer_AddCoin& e) { coins.push_back(e.m_CoinValue); }
  std::vector<int> gems;
  std::vector<BigNumberValue> coins;
};

struct PanelsAsked {
  PanelsAsked() { CEventManager::AddListener<CEventPlayer_NotEnoughCurrency>(this, &PanelsAsked::On); }
  ~PanelsAsked() { CEventManager::RemoveListener<CEventPlayer_NotEnoughCurrency>(this, &PanelsAsked::On); }
  void On(const CEventPlayer_NotEnoughCurrency& e) { indexes.push_back(e.m_ResourceIndex); }
  std::vector<int> indexes;
};

TEST(GemShop, TheShippedTableListsThreeCoinPacksAndFourPremiumPacks) {
  EconomyWorld g;
  std::string error;
  const auto items = ShopItemTable::Load(ShopItemTable::DefaultPath(), &error);
  // The result must be tested before it is dereferenced below; on failure the loader's message is
  // printed.
  ASSERT_TRUE(items) << error;
  ASSERT_EQ(items->size(), 7u);
  // 3 coin packs out of 7 entries leave 4 premium packs, and index 3 is the first of these.
  EXPECT_EQ(std::count_if(items->begin(), items->end(), [](const ShopItemEntry& e) { return e.isGold; }), 3);
  EXPECT_EQ((*items)[3].item, EShopItem::FoilBasicPack);
  EXPECT_EQ((*items)[3].packType, 101);
  // The path is joined from adjacent string literals at compile time. An ordinary text document
  // must be turned down, not read as an empty table.
  EXPECT_FALSE(ShopItemTable::Load(LUMEN_SOURCE_DIR "/content/catalogue/README.md", &error));
}

TEST(GemShop, CoinPacksGrowWithTheEarningRateOnEveryOpening) {
  EconomyWorld g;
  Shop shop(g);
  ShopGameMode::S().m_TotalFame = BigNumberValue(ENumberNotation::None, 10.0f);
  shop.screen->OpenScreen();
  // The smallest pack gives 70 times the earning rate at a factor of 1: 10 gives 700 and 20 gives
  // 1400, shown shortened as +1.4K.
  EXPECT_EQ(shop.Item(0).m_MoneyBoostGainAmount.value, 700.0f);
  EXPECT_EQ(shop.Item(0).m_Text2->text(), "+700");
  shop.screen->CloseScreen();
  ShopGameMode::S().m_TotalFame = BigNumberValue(ENumberNotation::None, 20.0f);
  // The rate changed while the shop was closed, so this opening has to work out the amount afresh.
  shop.screen->OpenScreen();
  EXPECT_EQ(shop.Item(0).m_Text2->text(), "+1.4K");
}

TEST(GemShop, TooFewGemsShowTheNoticeAndAskNothing) {
  EconomyWorld g;
  Shop shop(g);
  CPlayerData::S().m_GemAmount = 49;
  // Hidden first, so that finding it active later proves the press showed it.
  shop.screen->m_NotEnoughGemText->SetActive(false);
  PanelsAsked panels;
  shop.Item(0).OnPressButton();
  g.Frame();
  EXPECT_TRUE(shop.screen->m_NotEnoughGemText->activeSelf());
  EXPECT_EQ(panels.indexes, std::vector<int>{1}) << "the gems panel says where gems come from";
  // One gem short of the price of 50, the press is turned down locally and no answer is awaited.
  EXPECT_FALSE(shop.screen->IsWaitingForServer());
  CPlayerData::S().m_GemAmount = 50;  // exactly the price is enough
  shop.Item(0).OnPressButton();
  EXPECT_TRUE(shop.screen->IsWaitingForServer());
}

TEST(GemShop, ACoinPackGrantsTheClientsAmountOnceTheServerAgrees) {
  EconomyWorld g;
  Shop shop(g);
  ShopGameMode::S().m_TotalFame = BigNumberValue(ENumberNotation::None, 10.0f);
  // Opening works out the 700 coins that the pack will grant, so it has to come after the rate is
  // set and before the press.
  shop.screen->OpenScreen();
  CPlayerData::S().m_GemAmount = 80;
  Spent spent;
  shop.Item(0).OnPressButton();
  shop.Item(0).OnPressButton();  // a second tap while the first waits asks nothing more
  CEventManager::Queue<CServerEvent_ValidateShopGoldPurchaseCallback>(true, true, 50, 1234);
  // A second answer with no purchase waiting must not charge or pay again.
  CEventManager::Queue<CServerEvent_ValidateShopGoldPurchaseCallback>(true, true, 50, 1234);
  g.Frame(2);
  EXPECT_EQ(spent.gems, std::vector<int>{-50});
  ASSERT_EQ(spent.coins.size(), 1u);
  // The answer carries 1234, but the 700 worked out on opening is what gets paid.
  EXPECT_EQ(spent.coins[0].value, 700.0f);
  EXPECT_FALSE(shop.screen->IsWaitingForServer());
}

TEST(GemShop, ARefusedOrFailedPurchaseGrantsAndSpendsNothing) {
  // The first pair is a call that went through and was refused, the second a call that failed.
  // Neither may spend gems or open the pack, and each gets a fresh world.
  const std::pair<bool, bool> answers[] = {{true, false}, {false, false}};
  for (const auto& [called, accepted] : answers) {
    EconomyWorld g;
    Shop shop(g);
    CPlayerData::S().m_GemAmount = 500;
    Spent spent;
    shop.Item(1).OnPressButton();
    CEventManager::Queue<CServerEvent_ValidateShopPackPurchaseCallback>(called, accepted, 0, -1);
    g.Frame(2);
    EXPECT_TRUE(spent.gems.empty());
    EXPECT_FALSE(shop.reveal->IsScreenActive());
  }
}

TEST(GemShop, APremiumPackOpensAtOnceAndTheShopComesBackAfterIt) {
  EconomyWorld g;
  Shop shop(g);
  CPlayerData::S().m_GemAmount = 500;
  shop.screen->OpenScreen();
  Spent spent;
  shop.Item(1).OnPressButton();
  CEventManager::Queue<CServerEvent_ValidateShopPackPurchaseCallback>(true, true, 100, 101);
  g.Frame(2);
  EXPECT_TRUE(shop.reveal->IsScreenActive());
  // The pack type 101 comes with the server's answer and is passed on to the roll.
  EXPECT_EQ(shop.reveal->m_Roll.m_PackTypeIndex, 101);
  EXPECT_FALSE(shop.screen->IsScreenOpen());
  // The shop closes so the reveal can be seen and leaves this flag up; the card sequence reads it
  // at its end to open the shop again.
  EXPECT_TRUE(GameInstance::S().m_ReopenShopScreen);
  EXPECT_EQ(spent.gems, std::vector<int>{-100});
}

TEST(GemShop, HighlightsMarkOnlyTheFirstEntryAndMissingItemsDoNothing) {
  EconomyWorld g;
  Shop shop(g);
  shop.screen->HighlightShopItem(EShopItem::Gold1);
  EXPECT_TRUE(shop.Item(0).m_ArrowIndicator->activeSelf());
  // This entry sells the same item, but the search stops at the first match.
  EXPECT_FALSE(shop.Item(2).m_ArrowIndicator->activeSelf());
  // The item is not in the list, so the request must end quietly: the scroll position stays at 0
  // and no arrow appears on the card pack that is listed.
  shop.screen->ScrollToUIDelayed(EShopItem::FoilLegendPack, true, 300.0f);
  g.Frame(3);
  EXPECT_EQ(shop.screen->m_PosX, 0.0f);
  EXPECT_FALSE(shop.Item(1).m_ArrowIndicator->activeSelf());
}

}  // namespace
