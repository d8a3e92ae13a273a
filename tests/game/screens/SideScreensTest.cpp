/*
 * Exercises the smaller screens around the main menu: rating, quitting, mailing list, promotion
 * and consent. The fixture builds them all into one world, and tests reach each through its logic
 * object under PopupCanvas, either by calling its handlers or by queueing the game events it
 * listens to. Queued events need frames before their effect can be checked. Because the screens
 * share the back key and the flag that lets the main menu be dragged, some tests also check that
 * one screen leaves the others alone.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/services/Keyboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/CEventManager.h"
#include "game/core/GameInstance.h"
#include "game/core/events/AllEvents.h"
#include "game/player/CPlayerData.h"
#include "game/scene/menus/SideScreensBuilder.h"
#include "game/screens/GDPR_Screen.h"
#include "game/screens/MailingListScreen.h"
#include "game/screens/QuitGameScreen.h"
#include "game/screens/QuitScreen.h"
#include "game/screens/RateScreen.h"
#include "game/screens/SteamGamePromo.h"
#include "game/services/SoundManager.h"
#include "tests/game/screens/EventCount.h"
#include "tests/game/support/GameWorld.h"

namespace {

engine::WorldOptions Config() {
  engine::WorldOptions options;
  options.app.config["feedback_email"] = "feedback@lumen.example";
  // This address ends in an open EMAIL parameter, because the screen appends the escaped address
  // directly to it.
  options.app.config["mailing_list_url"] = "https://lists.lumen.example/subscribe?u=1&EMAIL=";
  options.app.config["promo_store_url"] = "https://store.lumen.example/promo";
  return options;
}

class SideScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SoundManager::Instance();
    BuildSideScreens(g.world);
    g.Frame(2);
  }
  // Finds a screen's logic by object name. The name has to belong to an object built by
  // BuildSideScreens that carries a T, since the result is dereferenced at once.
  template <class T>
  T& Logic(const char* name) {
    return *g.world.Find(std::string("PopupCanvas/") + name)->GetComponent<T>();
  }
  GameWorld g{Config()};
};

TEST_F(SideScreensTest, RatingPromptNeedsMoreThanFiveThousandCoins) {
  auto& rate = Logic<RateScreen>("RateLogic");
  GameInstance::S().m_IsOnline = true;
  // 5.0 K is exactly five thousand and not enough; 5.01 K, or 5010, is the first value tried above
  // it. The limit itself is excluded.
  CPlayerData::S().m_CoinValue = BigNumberValue(ENumberNotation::K, 5.0f);
  CEventManager::Queue<CEventPlayer_OnCloseOfflineReportScreen>();
  g.Frame(2);
  EXPECT_FALSE(rate.m_IsScreenOpen);
  CPlayerData::S().m_CoinValue = BigNumberValue(ENumberNotation::K, 5.01f);
  CEventManager::Queue<CEventPlayer_OnCloseOfflineReportScreen>();
  g.Frame(2);
  EXPECT_TRUE(rate.m_IsScreenOpen);
  EXPECT_FALSE(GameInstance::S().m_CanDragMainMenuSlider);
  rate.CloseScreen();
  EXPECT_TRUE(CPlayerData::S().m_HasRatedGame) << "asked once, whatever the answer";
  CEventManager::Queue<CEventPlayer_OnCloseOfflineReportScreen>();
  g.Frame(2);
  EXPECT_FALSE(rate.m_IsScreenOpen);
}

TEST_F(SideScreensTest, TheBackKeyClosesTheRatingPromptAndNothingUnderIt) {
  auto& rate = Logic<RateScreen>("RateLogic");
  auto& quit = Logic<QuitGameScreen>("QuitGameLogic");
  GameInstance::S().m_IsOnline = true;
  CEventManager::Queue<CEventUI_OpenRateScreen>();
  g.Frame(2);
  ASSERT_TRUE(rate.m_IsScreenOpen);
  // The press is queued with the drag flag as it stands at that moment. While the prompt is open
  // the flag is false, so the quit screen does not take the press as one made at the main menu.
  // Closing the prompt sets it back to true, and the second press then opens the quit screen.
  CEventManager::Queue<CEventPlayer_OnPressBackButton>(GameInstance::S().m_CanDragMainMenuSlider);
  g.Frame(2);
  EXPECT_FALSE(rate.m_IsScreenOpen);
  EXPECT_FALSE(rate.m_ScreenGroup->activeSelf());
  EXPECT_FALSE(quit.m_IsScreenOpen) << "one press closes one screen";
  EXPECT_TRUE(GameInstance::S().m_CanDragMainMenuSlider);
  CEventManager::Queue<CEventPlayer_OnPressBackButton>(GameInstance::S().m_CanDragMainMenuSlider);
  g.Frame(2);
  EXPECT_TRUE(quit.m_IsScreenOpen) << "the next press, at the main menu, asks to quit";
}

TEST_F(SideScreensTest, FeedbackMailIsEscaped) {
  // Spaces become %20, the line break %0D%0A and the colon %3A, so that the subject and the body
  // survive as parts of one address.
  EXPECT_EQ(RateScreen::FeedbackMailUrl("feedback@lumen.example"),
            "mailto:feedback@lumen.example?subject=TCG%20Lumen%20Monster%20Card%20Feedback"
            "&body=Feedback%0D%0AYour%20feedback%20here%3A.");
  auto& rate = Logic<RateScreen>("RateLogic");
  rate.OnPressFeedback();
  const auto& opened = engine::Application::Of(g.world).opened();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].kind, engine::Application::OpenKind::MailDraft);
}

TEST_F(SideScreensTest, RatingRewardIsGrantedOnce) {
  auto& rate = Logic<RateScreen>("RateLogic");
  CPlayerData::S().m_GemAmount = 0;
  rate.OnPressRate();
  CEventManager::Queue<CServerEvent_ServerRateGameCallback>(true, 100);
  g.Frame(3);
  EXPECT_EQ(CPlayerData::S().m_GemAmount, 100);
  // Pausing and resuming imitates the player leaving for the store and coming back. The return
  // must not pay again, which would make it 200.
  g.world.SetPaused(true);
  g.world.SetPaused(false);  // back from the store page
  g.Frame(3);
  EXPECT_EQ(CPlayerData::S().m_GemAmount, 100);
}

TEST_F(SideScreensTest, QuitConfirmationFollowsTheBackKey) {
  auto& quit = Logic<QuitGameScreen>("QuitGameLogic");
  auto& saves = g.world.CreateObject("Saves").AddComponent<EventCount<CEventPlayer_ForceCloudSave>>();
  CEventManager::Queue<CEventPlayer_OnPressBackButton>(true);
  g.Frame(2);
  EXPECT_TRUE(quit.m_IsScreenOpen);
  // With the confirmation already open, a press flagged as not at the main menu closes it.
  CEventManager::Queue<CEventPlayer_OnPressBackButton>(false);
  g.Frame(2);
  EXPECT_FALSE(quit.m_IsScreenOpen);
  quit.OpenScreen();
  quit.OnPressQuitGame();
  // 4.5 seconds fall just short of the five-second wait, and the further second below goes past
  // it. The cloud save is requested once, before the wait is over.
  g.Seconds(4.5);
  EXPECT_EQ(saves.n, 1);
  EXPECT_FALSE(g.world.IsQuitting()) << "the saves get five seconds";
  g.Seconds(1.0);
  EXPECT_TRUE(g.world.IsQuitting());
}

TEST_F(SideScreensTest, CloseGameWaitsForTheCloudSave) {
  auto& close = Logic<QuitScreen>("QuitLogic");
  CEventManager::Queue<CEventPlayer_PlayerQuiting>();
  g.Frame(2);
  EXPECT_TRUE(close.IsOpen());
  // Imitates an upload in progress. While this flag is set the game stays open behind the loading
  // screen; once it is cleared, the game quits within 0.3 seconds.
  GameInstance::S().m_IsSyncingToCloud = true;
  close.PressCloseGameButton();
  EXPECT_TRUE(close.m_LoadingScreenGroup->activeSelf());
  g.Seconds(2.0);
  EXPECT_FALSE(g.world.IsQuitting());
  close.CloseScreen();  // closing has begun: ignored
  EXPECT_TRUE(close.IsOpen());
  GameInstance::S().m_IsSyncingToCloud = false;
  g.Seconds(0.3);
  EXPECT_TRUE(g.world.IsQuitting());
}

TEST(MailAddress, IsValidEmail) {
  struct Case {
    const char* text;
    bool valid;
  };
  // The whole text must be one bare address: a single @ with something on both sides, no empty
  // part between dots, no display name in front and no blanks, not even one at the end.
  for (const Case c : {Case{"player@lumen.example", true}, Case{"first.last+tag@mail.example.org", true},
                       Case{"", false}, Case{"player", false}, Case{"@lumen.example", false}, Case{"player@", false},
                       Case{"two@at@lumen.example", false}, Case{"Player <player@lumen.example>", false},
                       Case{"pl ayer@lumen.example", false}, Case{"player@lumen..example", false},
                       Case{".player@lumen.example", false}, Case{"player@lumen.example ", false}})
    EXPECT_EQ(MailingListScreen::IsValidEmail(c.text), c.valid) << c.text;
}

TEST_F(SideScreensTest, MailingListEscapesWhatWasTypedAndSubscribesOnlyWhenThePageOpened) {
  auto& mail = Logic<MailingListScreen>("MailingListLogic");
  mail.OpenScreen();
  mail.UpdateEmail("not an address");
  // A refused address shows the error text and opens no page.
  EXPECT_FALSE(mail.SendMailingList());
  EXPECT_TRUE(mail.m_ErrorText->gameObject().activeSelf());
  EXPECT_TRUE(engine::Application::Of(g.world).opened().empty());

  mail.UpdateEmail("a+b@lumen.example");
  mail.UpdateName("Mr Shop & Co");
  ASSERT_TRUE(mail.SendMailingList());
  const auto& opened = engine::Application::Of(g.world).opened();
  ASSERT_EQ(opened.size(), 1u);
  // A plus sign in the address has to become %2B, because in a form query a bare plus stands for a
  // space, as it does in the name here. The & in the name becomes %26, or it would start a new
  // parameter.
  EXPECT_EQ(opened[0].url, "https://lists.lumen.example/subscribe?u=1&EMAIL=a%2Bb%40lumen.example&FNAME=Mr+Shop+%26+Co&group[4113]=4");
  EXPECT_TRUE(CPlayerData::S().m_SubscribedEmail);
  EXPECT_TRUE(mail.m_ConfirmScreenGroup->activeSelf());

  // A page that does not open is not a sign-up.
  CPlayerData::S().m_SubscribedEmail = false;
  // From here on every attempt to open a page reports failure. The subscribed flag was cleared
  // just before, since the successful sign-up above had set it.
  engine::Application::Of(g.world).SetOpener([](const std::string&) { return false; });
  mail.OpenScreen();
  EXPECT_FALSE(mail.SendMailingList());
  EXPECT_FALSE(CPlayerData::S().m_SubscribedEmail);
  EXPECT_FALSE(mail.m_ConfirmScreenGroup->activeSelf());
}

TEST_F(SideScreensTest, NameFieldTurnsSpecialCharactersIntoSpaces) {
  auto& mail = Logic<MailingListScreen>("MailingListLogic");
  // The button is looked up by its full path in the built screen, so this also checks that the
  // field is wired to the keyboard.
  engine::Button* field = g.world.Find("PopupCanvas/MailingListScreen/Panel/Content/Fields/Name/Well")->GetComponent<engine::Button>();
  ASSERT_NE(field, nullptr);
  mail.OpenScreen();
  ASSERT_TRUE(field->Click());
  engine::Keyboard::Of(g.world).Type("Mr_Shop,Co`");
  engine::Keyboard::Of(g.world).Submit();
  g.Frame(3);
  // The underscore, the comma and the backtick each become one space, and the last of them is kept
  // at the end of the name.
  EXPECT_EQ(mail.m_PlayerName, "Mr Shop Co ");
}

TEST_F(SideScreensTest, PromotionShowsOncePerIndex) {
  auto& promo = Logic<SteamGamePromo>("PromoLogic");
  CPlayerData::S().m_SteamPromoIndex = 0;
  // An age of 0 means that it is not known.
  GameInstance::S().m_PlayerAge = 0;
  CEventManager::Queue<CEventPlayer_OnCloseOfflineReportScreen>();
  g.Frame(2);
  EXPECT_FALSE(promo.m_ScreenGroup->activeSelf()) << "an account of unknown age sees no promotion";
  GameInstance::S().m_PlayerAge = 3;
  CEventManager::Queue<CEventPlayer_OnCloseOfflineReportScreen>();
  g.Frame(2);
  EXPECT_TRUE(promo.m_ScreenGroup->activeSelf());
  // The index moves on when the promotion is shown, not when its link is pressed, so the later
  // event finds nothing left to show.
  EXPECT_EQ(CPlayerData::S().m_SteamPromoIndex, 1);
  promo.OnPressGameLink();
  EXPECT_EQ(engine::Application::Of(g.world).opened().size(), 1u);
  promo.CloseScreen();
  CEventManager::Queue<CEventPlayer_OnCloseOfflineReportScreen>();
  g.Frame(2);
  EXPECT_FALSE(promo.m_ScreenGroup->activeSelf());
}

TEST_F(SideScreensTest, ConsentIsStored) {
  auto& consent = Logic<GDPR_Screen>("ConsentLogic");
  consent.m_ScreenGrp->SetActive(true);
  consent.onNoClick();
  // The first key is 1 after a refusal too; the answer itself is in the second, 0 for no and 1 for
  // yes. The default of -1 tells a stored 0 from a missing entry.
  EXPECT_EQ(engine::Prefs::Current().GetInt("result_gdpr", -1), 1);
  EXPECT_EQ(engine::Prefs::Current().GetInt("result_gdpr_sdk", -1), 0);
  EXPECT_FALSE(consent.m_ScreenGrp->activeSelf());
  consent.onYesClick();
  EXPECT_EQ(engine::Prefs::Current().GetInt("result_gdpr_sdk", -1), 1);
}

}  // namespace
