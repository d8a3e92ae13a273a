/*
 * Plays the shop through from the shelves to a bought pack, its tearing, the swiped cards and the
 * way back, and also covers the multi-pack, the offline report and the gem shop. Purchases start
 * on the shop object and carry on in the reveal sequence, whose state index tells the tests how
 * far it has come. Time passes by ticking the world in fixed steps, and touches are fed straight
 * to the input with a tick after each, so a wait that is too short shows up as a wrong state.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/cards/CardOpeningSequence.h"
#include "game/core/GameInstance.h"
#include "game/economy/OfflineMoneyScreen.h"
#include "game/economy/ShopGameMode.h"
#include "game/economy/ShopScreen.h"
#include "game/player/CPlayerData.h"
#include "game/scene/StartScene.h"
#include "game/screens/TutorialManager.h"
#include "tests/window/WindowFixture.h"

namespace {

using lumen_test::Pixels;
using lumen_test::WindowWorld;

// The shop and the reveal as a player sees them, step by step. Set LUMEN_SCREENSHOT_DIR to keep the frames.
class EconomyScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.host) << w.error;
    RegisterGameScenes(w.world);
    w.world.LoadScene("Start");
    Seconds(0.5);
    // A returning player: the first-session tutorial is over and its overlay is not in front of the screens.
    for (TutorialManager* tutorial : w.world.FindComponents<TutorialManager>()) tutorial->TutorialFinish();
    auto& p = CPlayerData::S();
    p.m_HasFinishedTutorial = true;
    p.m_CoinValue = BigNumberValue(ENumberNotation::None, 900.0f);
    // Read only after the scene has loaded and run. The reveal hangs off the shop, so the shop is
    // checked for null before it is followed.
    shop = ShopGameMode::S().m_Live;
    ASSERT_NE(shop, nullptr);
    reveal = shop->m_CardOpeningSequence;
    ASSERT_NE(reveal, nullptr);
  }

  // Game time without drawing: only the shots are drawn.
  void Seconds(double s) {
    // Rounded to whole frames: 0.35 gives 21.
    for (int i = 0; i < static_cast<int>(s * 60.0 + 0.5); ++i) Frame();
  }
  // Ticks the world directly instead of through the host, by the same step each time, so results
  // do not depend on how fast the machine runs.
  void Frame() { w.world.Tick(1.0f / 60.0f); }

  Pixels Shot(const std::string& name) {
    Pixels frame = w.Draw();
    if (const char* dir = std::getenv("LUMEN_SCREENSHOT_DIR"))
      frame.Save(std::filesystem::path(dir) / (name + ".png"));
    return frame;
  }

  // A finger drag in screen pixels (y up) over `frames` frames, released at the end unless `hold`.
  void Drag(engine::Vector2 from, engine::Vector2 delta, int frames, bool hold = false) {
    auto& input = engine::Input::Of(w.world);
    input.FeedPointerDown(from);
    Frame();
    // Starts at 1 because the press has had its own frame at the starting point, and the last move
    // lands on the full delta. With a delta of -70 over 10 frames from y 700, the finger passes
    // 693, 686 and so on down to 630.
    for (int i = 1; i <= frames; ++i) {
      input.FeedPointerMove(from + delta * (static_cast<float>(i) / static_cast<float>(frames)));
      Frame();
    }
    // The pointer stays down here, so the caller must end the gesture with Release before starting
    // another.
    if (hold) return;
    input.FeedPointerUp(from + delta);
    Frame();
  }

  void Release(engine::Vector2 at) {
    engine::Input::Of(w.world).FeedPointerUp(at);
    Frame();
  }

  SDL_Rect PixelsOf(const std::string& path) const {
    engine::GameObject* object = w.world.Find(path);
    // A path that is not found gives an empty rectangle rather than a null dereference.
    return object != nullptr ? w.ToPixels(object->GetComponent<engine::RectTransform>()->CanvasRect())
                             : SDL_Rect{0, 0, 0, 0};
  }

  WindowWorld w{540, 960};
  ShopGameMode* shop = nullptr;
  CardOpeningSequence* reveal = nullptr;
};

TEST_F(EconomyScreens, ASelectedPackGlowsAndShowsItsBuyButtons) {
  // Taken before the press, as the reference for the comparison below.
  const Pixels before = Shot("shop_shelves");
  shop->OnPressCardPack(2);
  Seconds(0.7);
  const Pixels after = Shot("shop_selected");
  ASSERT_NE(w.world.Find("EconomyCanvas/BuyPanel"), nullptr);
  EXPECT_TRUE(w.world.Find("EconomyCanvas/BuyPanel")->activeInHierarchy());
  // Measured inside the panel's rectangle only, so a change elsewhere on the shelves cannot
  // satisfy it.
  EXPECT_GT(after.MeanDifference(before, PixelsOf("EconomyCanvas/BuyPanel")), 10.0);
}

TEST_F(EconomyScreens, APackTearsOpenAndItsCardsAreRevealedOneByOne) {
  shop->OnPressCardPack(0);
  Seconds(0.2);
  shop->OnPressBuyCardPack();
  Seconds(0.5);
  const Pixels closed = Shot("reveal_1_pack");
  // Fatal, because the drags that follow mean something only while the pack waits to be torn.
  ASSERT_EQ(reveal->StateIndex(), CardOpeningSequence::kTear);
  // Tear part way, finger still down: the pack stays torn to where it was pulled.
  Drag({270, 700}, {0, -70}, 10, true);
  Shot("reveal_2_tearing");
  // Let go where the held drag ended, 700 - 70 = 630. That pull must not be enough to open the
  // pack, while the next one of 260 must be.
  Release({270, 630});
  EXPECT_EQ(reveal->StateIndex(), CardOpeningSequence::kTear);
  Drag({270, 700}, {0, -260}, 20);
  EXPECT_EQ(reveal->StateIndex(), CardOpeningSequence::kGlow);
  // The waits from here to the first card add up to 1.75 seconds, with the shots placed between
  // them; changing one moves all later shots.
  Seconds(0.35);
  Shot("reveal_3_burst");
  Seconds(0.5);
  Seconds(0.3);
  Shot("reveal_4_flip");
  Seconds(0.6);
  const Pixels first = Shot("reveal_5_first_card");
  EXPECT_GT(first.MeanDifference(closed, PixelsOf("RevealCanvas/Stage/Cards")), 10.0);
  // One swipe to the left for each card, from x 400 to x 100. The index counts from zero, so the
  // shot at 3 is taken after three swipes.
  for (int card = 0; card < CardOpeningSequence::kPackCardCount; ++card) {
    Seconds(1.0);  // a new card's celebration ignores swipes
    if (card == 3) Shot("reveal_6_next_card");
    Drag({400, 480}, {-300, 0}, 8);
    Seconds(0.6);
  }
  Seconds(2.5);
  Shot("reveal_7_final_spread");
  EXPECT_EQ(reveal->StateIndex(), CardOpeningSequence::kWaitChoice);
  ASSERT_TRUE(engine::Button::Press(*w.world.Find("RevealCanvas/UI/Continue/TakeButton")));
  Seconds(0.5);
  EXPECT_FALSE(reveal->IsScreenActive());
  Shot("reveal_8_back_to_shop");
}

TEST_F(EconomyScreens, AMultiPackDealsThirtyFiveCards) {
  CPlayerData::S().m_CoinValue = BigNumberValue(ENumberNotation::None, 900.0f);
  shop->OnPressCardPack(1);
  // Buying several takes two presses, this one and the confirmation; the roll is checked only
  // after the second.
  shop->OnPressBuyMultiCardPack();
  Seconds(0.3);
  Shot("multi_confirm");
  shop->OnPressBuyMultiCardPackConfirm();
  Seconds(2.5);
  Shot("multi_grid");
  EXPECT_EQ(reveal->m_Roll.m_RolledMonsterTypeList.size(), 35u);
  // Unlike the single pack, no drag is fed: the deal must reach the choice by itself within the
  // 2.5 seconds.
  EXPECT_EQ(reveal->StateIndex(), CardOpeningSequence::kWaitChoice);
}

TEST_F(EconomyScreens, TheOfflineReportAndTheGemShop) {
  // Writes the count straight into the list instead of going through AddCard, so the fame total is
  // evaluated again before the offline earning is.
  CPlayerData::S().m_CardCollectedList[12 * 30] = 5;
  shop->EvaluateTotalFameCount();
  GameInstance::S().m_OfflineTimeToEvaluate = 5400.0;
  shop->EvaluateOfflineEarning(true);
  Seconds(0.3);
  Shot("offline_report");
  // Fatal, so that the claim is pressed only on an open report.
  ASSERT_TRUE(shop->m_OfflineMoneyScreen->IsOpen());
  shop->m_OfflineMoneyScreen->OnPressClaim();
  Seconds(0.4);
  Shot("offline_claim_burst");
  CPlayerData::S().m_GemAmount = 320;
  shop->OpenShopScreenAndHighlightItem(EShopItem::FoilBasicPack, true);
  Seconds(0.6);
  Shot("gem_shop");
  EXPECT_TRUE(shop->m_ShopScreen->IsScreenOpen());
}

}  // namespace
