/*
 * Drives a StreamingChatScreen through its static On... calls and queued coin events, then reads
 * the resulting state, the stored lines or the text box. The Chat fixture installs a text asset
 * with recognisable lines before it creates the screen, so a line's prefix tells which state
 * produced it. The calls set the state at once, while lines appear only as frames pass; tests
 * therefore step g.Frame or g.Seconds before reading them. Said strips the time stamp and the
 * viewer's name from the stored lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/cards/StreamingChatScreen.h"
#include "game/core/CEventManager.h"
#include "game/core/events/CurrencyEvents.h"
#include "tests/game/cards/CardsWorld.h"

namespace {

// A chat on a small text asset: every purpose has its own three lines, so a line tells where it came from.
class Chat : public ::testing::Test {
 protected:
  Chat() {
    Text_SO asset;
    asset.m_RandomName1 = {"Viewer"};
    asset.m_GenericTextList = {"idle A", "idle B", "idle C"};
    auto three = [](const std::string& p) { return std::vector<std::string>{p + " 1", p + " 2", p + " 3"}; };
    asset.m_OpeningPackTextList = three("opening");
    // YYYYY is filled with the border's name, and XXXXX in the closing line with the player's
    // name.
    asset.m_GetCertainBorderTextList = {"border YYYYY"};
    asset.m_GetFoilTextList = three("foil");
    asset.m_GetGreatPullTextList = three("great");
    asset.m_GetGoodPullTextList = three("good");
    asset.m_GetBadPullTextList = three("bad");
    asset.m_ClosePackOpeningTextList = {"close XXXXX!"};
    Text_SO::SetCurrent(std::move(asset));
    engine::GameObject& object = g.world.CreateObject("Chat");
    chat = &object.AddComponent<StreamingChatScreen>();
    chat->m_Text = &g.world.CreateObject("Box", &object).AddComponent<engine::Text>();
    g.Frame();
  }

  // What each line says after the time stamp and the viewer's name.
  std::vector<std::string> Said() const {
    std::vector<std::string> said;
    for (const std::string& line : chat->m_StringList) {
      // The marker is 8 characters long, so name is where the viewer's name starts, and searching
      // from there keeps the time stamp out of the match. \"...</size> Viewer: idle A\" gives
      // \"idle A\". Donation lines have no such form and are read raw.
      const size_t name = line.find("</size> ") + 8;
      said.push_back(line.substr(line.find(": ", name) + 2));
    }
    return said;
  }

  // Declared as a member, so the world is ready before the constructor body creates objects in it.
  CardsWorld g;
  StreamingChatScreen* chat = nullptr;
};

TEST_F(Chat, PullQualityFollowsThePackDivisor) {
  struct Case {
    int pack;
    int fame;
    EStreamingState state;
  };
  for (const Case& c : {Case{1, 139, EStreamingState::GetGoodPull}, Case{1, 140, EStreamingState::GetGreatPull},
                        Case{1, 69, EStreamingState::GetBadPull}, Case{7, 1799, EStreamingState::GetGoodPull},
                        Case{8, 40, EStreamingState::GetGreatPull}, Case{-3, 20, EStreamingState::GetGoodPull},
                        Case{0, -50, EStreamingState::GetBadPull}, Case{3, 100000, EStreamingState::GetGreatPull}}) {
    // All cases share one chat, so each call must overwrite the state left by the one before. A
    // higher pack number does not mean a higher bar: 40 is a great pull for pack 8, while 69 is a
    // bad one for pack 1.
    StreamingChatScreen::OnFinishPull(c.pack, c.fame);
    EXPECT_EQ(chat->m_StateIndex, c.state) << "pack " << c.pack << " fame " << c.fame;
  }
}

TEST_F(Chat, OnlyRareBordersTriggerBorderTalk) {
  // Repeated because Gold triggers only by chance; one call could miss a Silver that sometimes
  // triggers.
  for (int i = 0; i < 50; ++i) StreamingChatScreen::OnGetCertainBorder(ECardBorderType::Silver);
  EXPECT_EQ(chat->m_StateIndex, EStreamingState::Idle);
  StreamingChatScreen::OnGetCertainBorder(ECardBorderType::FullArt);
  EXPECT_EQ(chat->m_StateIndex, EStreamingState::GetCertainBorder);
  EXPECT_EQ(chat->m_CardBorderGet, ECardBorderType::FullArt);
  int gold = 0;
  for (int i = 0; i < 1000; ++i) {
    // Without this reset, one hit would be counted in every later pass.
    chat->m_StateIndex = EStreamingState::Idle;
    StreamingChatScreen::OnGetCertainBorder(ECardBorderType::Gold);
    gold += chat->m_StateIndex == EStreamingState::GetCertainBorder;
  }
  // Gold is expected in 60 percent of calls. The standard deviation is about 15.5, so 60 allows
  // nearly four of them.
  EXPECT_NEAR(gold, 600, 60);
}

TEST_F(Chat, IdleLinesRepeatOnlyAfterTheWholePoolWasUsed) {
  std::vector<std::string> said;
  while (said.size() < 6) {
    g.Frame();
    said = Said();
  }
  // Two rounds of the three idle lines, each without a repeat. The last line of one round may
  // equal the first of the next.
  EXPECT_EQ(std::set<std::string>(said.begin(), said.begin() + 3).size(), 3u);
  EXPECT_EQ(std::set<std::string>(said.begin() + 3, said.end()).size(), 3u);
}

TEST_F(Chat, TheBoxNeverShowsMoreThanSixLines) {
  // Three states are started together so that several of them talk at once and fill the box
  // quickly.
  StreamingChatScreen::OnOpeningPack();
  StreamingChatScreen::OnGetFoil();
  StreamingChatScreen::OnFinishPull(0, 100);
  for (int frame = 0; frame < 60 * 30; ++frame) {
    g.Frame();
    ASSERT_LE(std::count(chat->m_StringText.begin(), chat->m_StringText.end(), '\n'), 6);
    ASSERT_LE(chat->m_StringList.size(), 7u);
  }
  EXPECT_EQ(chat->m_Text->text(), chat->m_StringText);
}

TEST_F(Chat, AReplacedStateTalksThreeSecondsMoreTheCurrentOneForever) {
  StreamingChatScreen::OnOpeningPack();
  g.Seconds(1.0);
  StreamingChatScreen::OnCloseOpenPackScreen();
  // The opening state was replaced at 1.0 s, so it must still talk at 3.9 s and have stopped by
  // 4.1 s.
  g.Seconds(2.9);
  EXPECT_TRUE(chat->m_IsTimerActiveList[static_cast<size_t>(EStreamingState::OpeningPack)]);
  g.Seconds(0.2);
  EXPECT_FALSE(chat->m_IsTimerActiveList[static_cast<size_t>(EStreamingState::OpeningPack)]);
  g.Seconds(60.0);
  EXPECT_TRUE(chat->m_IsTimerActiveList[static_cast<size_t>(EStreamingState::ClosePackOpening)]);
  const auto said = Said();
  // Lines from the opening state are long gone after a minute, so checking the last three is
  // enough.
  EXPECT_TRUE(std::all_of(said.end() - 3, said.end(), [](const std::string& line) {
    return line.rfind("close", 0) == 0 || line.rfind("idle", 0) == 0;
  })) << "only closing lines and idle chatter remain";
}

TEST_F(Chat, PlayerNameFillsThePlaceholderOnlyWhenLongerThanThree) {
  struct Case {
    const char* name;
    const char* said;
  };
  for (const Case& c : {Case{"Shop One", "close Shop One!"}, Case{"abc", "close !"}, Case{"   ", "close !"},
                        Case{"Abcd", "close Abcd!"}}) {
    CPlayerData::SetPlayerName(c.name);
    // Drops the closing line of the previous case, which would otherwise end the wait below at
    // once.
    chat->m_StringList.clear();
    StreamingChatScreen::OnCloseOpenPackScreen();
    while (Said().empty() || Said().back().rfind("close", 0) != 0) g.Frame();
    EXPECT_EQ(Said().back(), c.said) << c.name;
  }
}

TEST_F(Chat, BorderLinesNameTheAnnouncedBorder) {
  StreamingChatScreen::OnGetCertainBorder(ECardBorderType::FullArt);
  while (Said().empty() || Said().back().rfind("border", 0) != 0) g.Frame();
  EXPECT_EQ(Said().back(), "border " + CPlayerData::GetCardBorderName(ECardBorderType::FullArt));
}

TEST_F(Chat, CustomerPaymentsBecomeDonationLines) {
  chat->m_GenericTime = 1e9f;  // keep the idle chatter out
  CEventManager::Queue<CEventPlayer_AddCoin>(BigNumberValue(ENumberNotation::None, 42.0f), false);
  // Queued events reach the chat during a frame, so each check needs one first.
  g.Frame();
  EXPECT_TRUE(chat->m_StringList.empty()) << "a counted-up reward is not a customer";
  CEventManager::Queue<CEventPlayer_AddCoin>(BigNumberValue(ENumberNotation::K, 1.5f), true);
  g.Frame();
  ASSERT_EQ(chat->m_StringList.size(), 1u);
  EXPECT_NE(chat->m_StringList[0].find("</size> <color=#FFFC53>Viewer"), std::string::npos);
  EXPECT_NE(chat->m_StringList[0].find(" donated $1.5K to your channel!</color>"), std::string::npos)
      << chat->m_StringList[0];
  // Searching backwards from position 0 can match only there, so this tests the start of the line.
  EXPECT_EQ(chat->m_StringList[0].rfind("<size=70%><color=#AFAFAF>", 0), 0u);
}

TEST_F(Chat, ViewerCountDriftsWithinTheIncomeRange) {
  // A fixed income makes the range known: the limit of 2250 is nine times 250, and its half is the
  // average target of 1125.
  chat->m_EarningPerMinute = [] { return BigNumberValue(ENumberNotation::None, 250.0f); };
  int previous = chat->m_ViewerCount;
  int changes = 0;
  for (int frame = 0; frame < 60 * 600; ++frame) {
    g.Frame();
    ASSERT_GE(chat->m_ViewerCount, 0);
    ASSERT_LT(chat->m_ViewerCount, 2250);
    changes += chat->m_ViewerCount != previous;
    previous = chat->m_ViewerCount;
  }
  EXPECT_GT(changes, 100);
  EXPECT_GT(chat->m_ViewerCount, 300) << "drifts up toward targets that average 1125";
}

}  // namespace
