#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/StartScene.h"
#include "tests/game/support/GameWorld.h"

namespace {

// The tutorial's bubbles, built from the shipped steps into the real scene, must talk where the player can see
// them and leave what the step asks the player to look at or tap uncovered.
class TutorialBubblePlaces : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameScenes(g.world);
    g.world.LoadScene("Start");
    g.Frame();
  }
  engine::Rect RectOf(const std::string& path) {
    engine::GameObject* o = g.world.Find(path);
    EXPECT_NE(o, nullptr) << path;
    auto* rt = o != nullptr ? o->GetComponent<engine::RectTransform>() : nullptr;
    return rt != nullptr ? rt->CanvasRect() : engine::Rect{};
  }
  static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
  }
  engine::Rect Bubble(int step) {
    return RectOf("TutorialCanvas/Tutorial0/Overlay/Step" + std::string(step < 10 ? "0" : "") +
                  std::to_string(step) + "/Bubble");
  }
  int Order(const std::string& canvas) {
    engine::GameObject* o = g.world.Find(canvas);
    auto* c = o != nullptr ? o->GetComponent<engine::Canvas>() : nullptr;
    EXPECT_NE(c, nullptr) << canvas;
    return c != nullptr ? c->sortingOrder() : 0;
  }

  GameWorld g;
};

TEST_F(TutorialBubblePlaces, TheTutorialIsDrawnOverTheRevealAndTheTradeTable) {
  EXPECT_GT(Order("TutorialCanvas"), Order("RevealCanvas"));
  EXPECT_GT(Order("TutorialCanvas"), Order("TradeCanvas"));
}

TEST_F(TutorialBubblePlaces, WhileAPackIsRevealedTheBubbleCoversNoCard) {
  std::vector<std::string> cards = {"RevealCanvas/Stage/Pack", "RevealCanvas/Stage/Cards"};
  for (int i = 0; i < 7; ++i) cards.push_back("RevealCanvas/UI/FinalSpread/Card" + std::to_string(i));
  // 10 reveals; 11 to 14 talk over the seven-card result; 18 lasts through the second pack's reveal.
  for (int step : {10, 11, 12, 13, 14, 18})
    for (const std::string& card : cards)
      EXPECT_FALSE(Overlap(Bubble(step), RectOf(card))) << "step " << step << " covers " << card;
}

TEST_F(TutorialBubblePlaces, OnTheTradeTableTheBubbleLeavesTheHandTheDealBarAndTheTraderFree) {
  const std::string table = "TradeCanvas/TradeCard/Table/";
  for (int step : {19, 20})
    for (const char* part : {"HandView", "DealBar", "Needle", "Deal", "AddCard", "Clear", "Agree", "WantMore"})
      EXPECT_FALSE(Overlap(Bubble(step), RectOf(table + part))) << "step " << step << " covers " << part;
}

}  // namespace
