/*
 * Covers the naming of the shop: the rules for a valid name, typing and sending it, the server's
 * answer, and the first-run screen around it. Typed text is checked, then held in m_UpdatedName
 * while it is on its way, and becomes the player name once an answer arrives. The fixture plays
 * both the keyboard and the server, and since events are queued it runs frames after each. The
 * screen asks for confirmation before it closes, and it stays open while the name is invalid.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/services/Keyboard.h"
#include "engine/ui/Text.h"
#include "game/cards/StreamingChatScreen.h"
#include "game/core/CEventManager.h"
#include "game/core/GameInstance.h"
#include "game/core/events/CardEvents.h"
#include "game/core/events/ServerEvents.h"
#include "game/online/PlayerNameRules.h"
#include "game/online/PlayerRenameUI.h"
#include "game/online/StartPlayerNameScreen.h"
#include "game/screens/TouchKeyboardManager.h"
#include "tests/game/support/GameWorld.h"

namespace {

TEST(PlayerNameRules, WhatCountsAsAName) {
  // Length is counted in characters, not bytes: "Äöü" and "日本" both take six bytes in UTF-8, but
  // only the first has three characters. Spaces count towards the length, yet a name of nothing
  // but spaces is refused, and so is the default "PlayerName".
  const std::pair<std::optional<std::string>, bool> names[] = {
      {std::nullopt, false}, {"", false},     {"PlayerName", false}, {"   ", false}, {"ab", false},
      {" ab", true},         {"abc", true},   {"Shop One", true},    {"Äöü", true},  {"日本", false}};
  for (const auto& [name, valid] : names) EXPECT_EQ(PlayerNameRules::IsValidName(name), valid) << name.value_or("(none)");
  // An empty error text means the input may be sent.
  const std::pair<const char*, const char*> typed[] = {
      {"", "Name can't be empty"}, {"   ", "Name can't be empty"}, {"ab", "Name is too short"}, {" ab", ""},
      {"Shop One", ""}};
  for (const auto& [text, error] : typed) EXPECT_EQ(PlayerNameRules::InputError(text), error) << "'" << text << "'";
}

// The first-run screen with its name field, as the scene wires them; the game is online, the tutorial done.
class NameScreen : public ::testing::Test {
 protected:
  NameScreen() {
    GameInstance::S().m_IsOnline = true;
    CPlayerData::S().m_HasFinishedTutorial = true;
    TouchKeyboardManager::Instance();
    engine::GameObject& root = g.world.CreateObject("Name");
    screen = &root.AddComponent<StartPlayerNameScreen>();
    screen->m_ScreenGroup = &g.world.CreateObject("Group", &root);
    screen->m_ScreenGroup->SetActive(false);
    screen->m_ConfirmGroup = &g.world.CreateObject("Confirm", &root);
    screen->m_ConfirmName = &g.world.CreateObject("ConfirmName", &root).AddComponent<engine::Text>();
    shopSign = &g.world.CreateObject("Sign", &root).AddComponent<engine::Text>();
    screen->m_NameTextUpdateList = {shopSign};
    engine::GameObject& field = g.world.CreateObject("Field", screen->m_ScreenGroup);
    rename = &field.AddComponent<PlayerRenameUI>();
    rename->m_NameText = &g.world.CreateObject("Text", &field).AddComponent<engine::Text>();
    rename->m_ErrorText = &g.world.CreateObject("Error", &field).AddComponent<engine::Text>();
    rename->m_UpdatingText = &g.world.CreateObject("Updating", &field);
    // The field and the screen point at each other, so both links must be set before the first
    // frame runs.
    rename->m_StartNameScreen = screen;
    screen->m_RenameUI = rename;
    g.Frame();
  }
  // Takes the player's way through the edit button, the keyboard and the submit. The button is
  // ignored while an earlier name is being sent, so call Answer before typing again.
  void Type(const std::string& text) {
    rename->OnEditNameButtonPress();
    engine::Keyboard& keyboard = engine::Keyboard::Of(g.world);
    keyboard.Type(text);
    keyboard.Submit();
    g.Frame(3);
  }
  // Stands in for the server's reply to a sent name.
  void Answer(bool success) {
    CEventManager::Queue<CServerEvent_UpdateDisplayNameStatus>(success, std::nullopt);
    g.Frame(2);
  }
  // A hidden error object counts as no error, even if it still holds an old text.
  std::string Error() const { return rename->m_ErrorText->gameObject().activeSelf() ? rename->m_ErrorText->text() : ""; }

  // The world owns the objects behind the pointers below, so they are valid only as long as it
  // lives.
  GameWorld g;
  StartPlayerNameScreen* screen = nullptr;
  PlayerRenameUI* rename = nullptr;
  engine::Text* shopSign = nullptr;
};

TEST_F(NameScreen, TypedNamesAreCheckedBeforeTheyAreSent) {
  screen->OpenScreen();
  Type("ab");
  EXPECT_EQ(Error(), "Name is too short");
  // A refused input is not sent, so the sign for a running update stays off.
  EXPECT_FALSE(rename->m_UpdatingText->activeSelf());
  Type("   ");
  EXPECT_EQ(Error(), "Name can't be empty");
  Type(" ab");
  EXPECT_EQ(Error(), "");
  EXPECT_TRUE(rename->m_UpdatingText->activeSelf()) << "three letters with the space are sent";
  EXPECT_EQ(rename->m_UpdatedName, " ab");
}

TEST_F(NameScreen, SpecialCharactersBecomeSpacesAndAnAcceptedNameIsKept) {
  screen->OpenScreen();
  // The underscore, the comma and the backtick each become one space. The two at the end are kept,
  // not trimmed.
  Type("Shop_One,`");
  EXPECT_EQ(rename->m_UpdatedName, "Shop One  ");
  rename->OnEditNameButtonPress();  // ignored while the name is on its way
  EXPECT_FALSE(engine::Keyboard::Of(g.world).IsOpen());
  // Until this answer the name is only pending; success copies it into the player data.
  Answer(true);
  EXPECT_EQ(CPlayerData::PlayerName(), "Shop One  ");
  EXPECT_EQ(rename->m_NameText->text(), "Shop One  ");
  EXPECT_FALSE(rename->m_UpdatingText->activeSelf());
}

TEST_F(NameScreen, ARefusedNameGetsANumberAtOnce) {
  screen->OpenScreen();
  Type("Shop One");
  Answer(false);
  const std::string name = CPlayerData::PlayerName();
  // The refused name keeps its eight characters and gets one to three digits, so it is 9 to 11
  // long.
  ASSERT_GT(name.size(), 8u);
  EXPECT_EQ(name.substr(0, 8), "Shop One");
  EXPECT_LE(name.size(), 11u);
  // isdigit is undefined for negative values, which a plain char may hold, hence the cast.
  for (const char c : name.substr(8)) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c))) << name;
  EXPECT_EQ(Error(), "Name is in use, a random name is generated");
}

TEST_F(NameScreen, ClosingOnAnInvalidNameMakesARandomOneAndStaysOpen) {
  // The default name counts as invalid, which is what sends the closing down the random-name path.
  CPlayerData::SetPlayerName("PlayerName");
  screen->OpenScreen();
  EXPECT_TRUE(screen->m_ScreenGroup->activeSelf());
  screen->OnPressConfirmName();
  EXPECT_TRUE(screen->m_ConfirmGroup->activeSelf());
  screen->OnPressConfirmScreenYes();
  // The screen stays open so that the player sees the new name instead of having it set unseen.
  EXPECT_TRUE(screen->m_ScreenGroup->activeSelf());
  EXPECT_EQ(Error(), "Invalid name, a random name is generated");
  EXPECT_FALSE(rename->m_UpdatedName.empty());
  Answer(true);
  EXPECT_EQ(CPlayerData::PlayerName(), rename->m_UpdatedName);
  // Closing copies the accepted name to the texts in the update list, here the shop sign.
  screen->CloseScreen();
  EXPECT_FALSE(screen->m_ScreenGroup->activeSelf());
  EXPECT_EQ(shopSign->text(), rename->m_UpdatedName);
}

TEST_F(NameScreen, TheBackKeyStepsOutOfTheQuestionAndOtherwiseSaysANameIsNeeded) {
  CPlayerData::SetPlayerName("Shop One");
  screen->OpenScreen();
  screen->OnPressConfirmName();
  g.Frame();  // the open screen holds the menu still
  // Passes the slider state as the key handler would. It is false here, so the screen takes the
  // key for itself.
  CEventManager::Queue<CEventPlayer_OnPressBackButton>(GameInstance::S().m_CanDragMainMenuSlider);
  g.Frame(2);
  EXPECT_FALSE(screen->m_ConfirmGroup->activeSelf());
  EXPECT_TRUE(screen->m_ScreenGroup->activeSelf());
  // The first press just answers the question with no; the hint that a name is needed comes with
  // the second.
  EXPECT_EQ(Error(), "");
  CEventManager::Queue<CEventPlayer_OnPressBackButton>(GameInstance::S().m_CanDragMainMenuSlider);
  g.Frame(2);
  EXPECT_TRUE(screen->m_ScreenGroup->activeSelf()) << "the first run needs a name";
  EXPECT_EQ(Error(), "Name your shop, then press Confirm");
}

TEST_F(NameScreen, AValidNameClosesTheScreenAndNamesTheShop) {
  CPlayerData::SetPlayerName("Shop One");
  screen->OpenScreen();
  screen->OnPressConfirmName();
  EXPECT_EQ(screen->m_ConfirmName->text(), CPlayerData::GetPlayerName(true));
  // No returns to the name without closing the screen, and the question can be asked again.
  screen->OnPressConfirmScreenNo();
  EXPECT_FALSE(screen->m_ConfirmGroup->activeSelf());
  screen->OnPressConfirmName();
  screen->OnPressConfirmScreenYes();
  EXPECT_FALSE(screen->m_ScreenGroup->activeSelf());
  EXPECT_EQ(shopSign->text(), "Shop One");
  // The lock taken while the screen was open must be released, or the main menu would stay stuck.
  EXPECT_TRUE(GameInstance::S().m_CanDragMainMenuSlider);
}

TEST_F(NameScreen, OfflineTheTutorialGoesOnWithoutAName) {
  GameInstance::S().m_IsOnline = false;
  bool closed = false;
  struct Listener {
    bool* closed;
    void On(const CEventPlayer_OnCloseRenameShopScreen&) { *closed = true; }
  } listener{&closed};
  CEventManager::AddListener<CEventPlayer_OnCloseRenameShopScreen>(&listener, &Listener::On);
  // Offline no name can be sent, so the screen does not show and reports itself closed right away.
  // A tutorial step waiting for that event would otherwise hang.
  screen->OpenScreen();
  g.Frame();
  EXPECT_TRUE(closed);
  EXPECT_FALSE(screen->m_ScreenGroup->activeSelf());
  CEventManager::RemoveListener<CEventPlayer_OnCloseRenameShopScreen>(&listener, &Listener::On);
}

TEST_F(NameScreen, TheOfflineReportClosingOpensItOnlyForAnInvalidName) {
  g.world.App().platform = engine::RuntimePlatform::IPhonePlayer;  // opens even while signed out
  CPlayerData::SetPlayerName("Shop One");
  CEventManager::Queue<CEventPlayer_OnCloseOfflineReportScreen>();
  g.Frame();
  EXPECT_FALSE(screen->m_ScreenGroup->activeSelf());
  // A name that is already valid is marked as done, without opening the screen.
  EXPECT_TRUE(screen->m_IsUpdateNameSuccess);
  CPlayerData::SetPlayerName("PlayerName");
  CEventManager::Queue<CEventPlayer_OnCloseOfflineReportScreen>();
  g.Frame();
  EXPECT_TRUE(screen->m_ScreenGroup->activeSelf());
}

}  // namespace
