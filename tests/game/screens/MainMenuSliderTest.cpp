/*
 * Plays the main menu with simulated fingers and button presses and checks on which of its six
 * pages it comes to rest. The fixture builds the menu in a world with a recording audio device,
 * feeds the pointer frame by frame and reads the page group's x offset, which at rest is -1080
 * times the page index. The current page is also kept in GameInstance, which outlives the menu, so
 * a rebuilt menu can return to it.
 */
#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/platform/RecordingAudioDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameInstance.h"
#include "game/scene/menus/MainMenuBuilder.h"
#include "game/screens/BtmUI_Grp.h"
#include "game/screens/DynamicHorizontalLayout.h"
#include "game/screens/MainMenuSlider.h"
#include "game/services/SoundManager.h"
#include "tests/game/support/GameWorld.h"

namespace {

class MainMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    recorder = dynamic_cast<engine::RecordingAudioDevice*>(&engine::AudioDevice::Of(g.world));
    recorder->AddClip("SFX/SFX_MonsterMove", 0.2);
    recorder->AddClip("SFX/SFX_ButtonLightTap", 0.1);
    SoundManager::Instance();
    BuildMainMenu(g.world);
    g.Seconds(0.3);
    menu = g.world.Find("MenuCanvas/MainMenu")->GetComponent<MainMenuSlider>();
    ASSERT_NE(menu, nullptr);
    // The first test expects an offset of exactly -2160 without waiting any further, so the menu
    // has to be at rest when SetUp returns.
    g.Seconds(1.0);
  }
  // A finger drags across the screen centre by dx pixels over `seconds`, then lifts.
  void Swipe(float dx, float seconds) {
    engine::Input& input = engine::Input::Of(g.world);
    engine::Vector2 at{540, 960};
    input.FeedPointerDown(at);
    g.Frame();
    // The distance is spread evenly over the frames, so the duration sets the speed: 200 pixels in
    // 0.1 s are 6 frames of about 33 pixels, 324 pixels in 0.8 s are 48 frames of 6.75. At least
    // one frame is used, which also keeps the division below from dividing by zero.
    const int frames = std::max(1, static_cast<int>(seconds * 60.0f));
    for (int i = 0; i < frames; ++i) {
      at.x += dx / static_cast<float>(frames);
      input.FeedPointerMove(at);
      g.Frame();
    }
    input.FeedPointerUp(at);
    g.Seconds(1.5);  // the pages settle
  }
  float Offset() const { return menu->m_SliderGrp->localPosition().x; }
  BtmUI_Grp* Tab(int i) const { return menu->m_BtmLayout->m_ButtonList[static_cast<size_t>(i)]; }

  GameWorld g;
  engine::RecordingAudioDevice* recorder = nullptr;
  MainMenuSlider* menu = nullptr;
};

TEST_F(MainMenuTest, StartsOnTheShopPageWithItsNeighboursShown) {
  EXPECT_EQ(menu->m_LastPageIndex, 2);
  EXPECT_FLOAT_EQ(menu->m_UIWidth, 1080.0f);
  EXPECT_FLOAT_EQ(Offset(), -2160.0f);
  for (int i = 0; i < 6; ++i) {
    // Only the focused page 2 and its direct neighbours 1 and 3 are visible; the others are
    // transparent and also take no input.
    const bool shown = i >= 1 && i <= 3;
    EXPECT_EQ(menu->m_CanvasGrpList[static_cast<size_t>(i)]->alpha(), shown ? 1.0f : 0.0f) << i;
    EXPECT_EQ(menu->m_CanvasGrpList[static_cast<size_t>(i)]->interactable(), shown) << i;
  }
  // The focused button is half again as wide, the others a tenth narrower: the bar keeps its width.
  float total = 0;
  // Six equal buttons would be 1080 / 6 = 180 wide. The focused one gets 180 * 1.5 = 270 and the
  // other five 180 * 0.9 = 162, and 270 + 5 * 162 is 1080 again.
  for (int i = 0; i < 6; ++i) total += Tab(i)->gameObject().GetComponent<engine::RectTransform>()->sizeDelta().x;
  EXPECT_FLOAT_EQ(Tab(2)->gameObject().GetComponent<engine::RectTransform>()->sizeDelta().x, 270.0f);
  EXPECT_FLOAT_EQ(Tab(0)->gameObject().GetComponent<engine::RectTransform>()->sizeDelta().x, 162.0f);
  EXPECT_FLOAT_EQ(total, 1080.0f);
  EXPECT_TRUE(Tab(2)->m_IsHighlighted);
}

TEST_F(MainMenuTest, ReleasingPastAQuarterPageTurnsThePage) {
  struct Case {
    float dx;
    float seconds;
    int page;
  };
  // 30 % of a page to the right: the previous page; 20 %: back to where it was; both slowly, so no swipe.
  for (const Case c : {Case{324, 0.8f, 1}, Case{216, 0.8f, 1}, Case{-324, 0.8f, 2}, Case{-216, 0.8f, 2}}) {
    // The cases build on each other, since each starts on the page where the one before ended: 2
    // to 1, stays on 1, back to 2, stays on 2. The quarter page lies at 270 pixels, between the
    // 216 and the 324 used here.
    Swipe(c.dx, c.seconds);
    EXPECT_EQ(menu->m_LastPageIndex, c.page) << c.dx;
    EXPECT_FLOAT_EQ(Offset(), -1080.0f * static_cast<float>(c.page));
  }
}

TEST_F(MainMenuTest, QuickSwipesTurnOnePageAndStopAtTheEnds) {
  // 200 pixels are less than the 270 of a quarter page, so here it is the speed that turns the
  // page, not the distance.
  Swipe(-200, 0.1f);
  EXPECT_EQ(menu->m_LastPageIndex, 3);
  Swipe(200, 0.1f);
  EXPECT_EQ(menu->m_LastPageIndex, 2);
  // Starting from page 2, three swipes reach page 5 and the remaining two have nowhere to go.
  for (int i = 0; i < 5; ++i) Swipe(-200, 0.1f);
  EXPECT_EQ(menu->m_LastPageIndex, 5) << "a swipe on the last page aims past it and is clamped";
  EXPECT_FLOAT_EQ(Offset(), -5400.0f);
  EXPECT_EQ(GameInstance::S().m_LastMainMenuSliderPageIndex, 5);
}

TEST_F(MainMenuTest, AModalScreenHoldsThePagesStill) {
  GameInstance::S().m_CanDragMainMenuSlider = false;
  // With dragging allowed, 400 pixels would be more than enough to turn the page.
  Swipe(-400, 0.8f);
  EXPECT_EQ(menu->m_LastPageIndex, 2);
  EXPECT_FLOAT_EQ(Offset(), -2160.0f);
}

TEST_F(MainMenuTest, BottomButtonsFocusTheirPageWithSoundAndClearTheirHighlight) {
  // Two states are told apart here: the highlight switched on by this call, read with
  // IsShowingHighlight, and m_IsHighlighted, which marks the button of the focused page.
  for (int i = 0; i < 6; ++i) menu->m_BtmLayout->SetHighlightBottomButton(i, true, 0);
  // Forgets the sounds played so far, so that index 0 below is the button's tap and index 1 the
  // page's move.
  recorder->Clear();
  ASSERT_TRUE(engine::Button::Press(*g.world.Find("MenuCanvas/MainMenu/BottomBar/Buttons/Tab4")));
  g.Seconds(2.0);
  EXPECT_EQ(menu->m_LastPageIndex, 4);
  EXPECT_FLOAT_EQ(Offset(), -4320.0f);
  ASSERT_GE(recorder->Played().size(), 2u);
  EXPECT_EQ(recorder->Played()[0].clip, "SFX_ButtonLightTap");
  EXPECT_EQ(recorder->Played()[1].clip, "SFX_MonsterMove");
  EXPECT_FLOAT_EQ(recorder->Played()[1].pitch, 3.0f);
  EXPECT_FALSE(Tab(4)->IsShowingHighlight());
  EXPECT_TRUE(Tab(4)->m_IsHighlighted);
  EXPECT_FALSE(Tab(2)->m_IsHighlighted);
  menu->OnPressBottomButton(2);
  EXPECT_TRUE(Tab(2)->IsShowingHighlight()) << "the shop's button keeps its highlight";
}

TEST_F(MainMenuTest, AReloadReturnsToTheLastPage) {
  menu->OnPressBottomButton(1);
  g.Frame();
  g.world.Find("MenuCanvas")->Destroy();
  // A frame passes between destroying the old canvas and building the new one, which has the same
  // path, so that the lookup below finds the new menu.
  g.Frame();
  BuildMainMenu(g.world);
  g.Seconds(0.5);
  auto* again = g.world.Find("MenuCanvas/MainMenu")->GetComponent<MainMenuSlider>();
  EXPECT_EQ(again->m_LastPageIndex, 1);
}

}  // namespace
