/*
 * Opens the game's card screens in a 540×960 window and judges the drawn frames by how many
 * different colours a panel holds. The fixture loads the Start scene and fills the collection. A
 * test then gets its screen component by type, calls the press handlers in the order a player
 * would cause them, and lets frames run between a press and the next shot so that movement shows
 * or settles. Shots without a check after them are there to be looked at.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/cards/OpenPackCardScreen.h"
#include "game/cards/StreamingChatScreen.h"
#include "game/collection/ChampionCollectionScreen.h"
#include "game/collection/CollectionScreen.h"
#include "game/collection/TradeCardScreen.h"
#include "game/core/GameInstance.h"
#include "game/online/StartPlayerNameScreen.h"
#include "game/player/CPlayerData.h"
#include "game/scene/StartScene.h"
#include "tests/window/WindowFixture.h"

namespace {

using lumen_test::Pixels;
using lumen_test::WindowWorld;

// The albums, the trade table, the chat and the granted packs as a player sees them. Set LUMEN_SCREENSHOT_DIR
// to keep the frames.
class CollectionScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed fatal check in SetUp makes gtest skip the test body, so no test goes on to use a
    // null host.
    ASSERT_TRUE(w.host) << w.error;
    RegisterGameScenes(w.world);
    w.world.LoadScene("Start");
    Seconds(0.5);
    auto& p = CPlayerData::S();
    p.m_HasFinishedTutorial = true;
    CPlayerData::SetPlayerName("Shop One");
    GameInstance::S().m_IsOnline = true;
    // The step through the twelve kinds depends on the monster, which leaves gaps in the
    // collection: monster 3 steps by 1 and gets all twelve, monster 1 steps by 2 and gets six,
    // monster 2 steps by 3 and gets four. A kind splits into border and foil, so kind 8 is border
    // 2 with foil. Each is added one to four times.
    for (int m = 1; m <= 30; ++m)
      for (int kind = 0; kind < 12; kind += 1 + m % 3)
        CPlayerData::AddCard(static_cast<EMonsterType>(m), static_cast<ECardBorderType>(kind % 6), kind > 5, 1 + m % 4);
  }
  void Seconds(double s) {
    // Counts 60 frames to the second and rounds to the nearest, so 0.25 gives 15 frames. Without
    // the added half, a product just under a whole number would lose a frame.
    for (int i = 0; i < static_cast<int>(s * 60.0 + 0.5); ++i) w.host->Frame();
  }
  // The frame is drawn whether or not it is saved, so the checks see the same thing with and
  // without the variable set.
  Pixels Shot(const std::string& name) {
    Pixels frame = w.Draw();
    if (const char* dir = std::getenv("LUMEN_SCREENSHOT_DIR")) frame.Save(std::filesystem::path(dir) / (name + ".png"));
    return frame;
  }
  template <class T>
  T* Find() {
    // Takes the first match when there are several, and null when there are none, which callers
    // must check before use.
    const auto found = w.world.FindComponents<T>();
    return found.empty() ? nullptr : found.front();
  }
  // How many colours a canvas rectangle of the frame holds: art and text have many, an empty panel few.
  size_t Colours(const Pixels& frame, engine::GameObject* object) const {
    std::set<Uint32> colours;
    // A missing object counts as no colours, so the caller's lower bound fails with a message
    // instead of a crash.
    if (object == nullptr) return 0;
    const SDL_Rect r = w.ToPixels(object->GetComponent<engine::RectTransform>()->CanvasRect());
    // Clamping to the frame keeps At within range for a panel that hangs over the edge; one wholly
    // outside yields zero. Every second pixel in both directions is read, a quarter of the area,
    // so the thresholds in the tests belong to this sampling.
    for (int y = std::max(r.y, 0); y < std::min(r.y + r.h, frame.height()); y += 2)
      for (int x = std::max(r.x, 0); x < std::min(r.x + r.w, frame.width()); x += 2) {
        const SDL_Color c = frame.At(x, y);
        // One byte per channel, so red 1, green 2, blue 3 becomes 0x010203. Alpha is left out.
        colours.insert(static_cast<Uint32>(c.r) << 16 | static_cast<Uint32>(c.g) << 8 | c.b);
      }
    return colours.size();
  }

  WindowWorld w{540, 960};
};

TEST_F(CollectionScreens, TheChatTalksOverTheShop) {
  // 1200 frames, by the end of which the chat must hold exactly six lines.
  Seconds(20.0);
  const Pixels frame = Shot("chat_idle");
  StreamingChatScreen* chat = Find<StreamingChatScreen>();
  ASSERT_NE(chat, nullptr);
  EXPECT_EQ(chat->m_StringList.size(), 6u);
  EXPECT_GT(Colours(frame, w.world.Find("ChatCanvas/StreamingChat")), 200u);
}

TEST_F(CollectionScreens, TheAlbumShowsItsPagesAndTurns) {
  // Goes through the menu's own button rather than calling the album, so the path of names and the
  // button's wiring are tested as well.
  ASSERT_TRUE(engine::Button::Press(*w.world.Find("MenuCanvas/MainMenu/Slider/Page1/Content/AlbumEntry/Open")));
  Seconds(1.2);
  const Pixels page = Shot("album_page");
  CollectionScreen* album = Find<CollectionScreen>();
  ASSERT_NE(album, nullptr);
  EXPECT_TRUE(album->m_IsScreenOpen);
  EXPECT_GT(Colours(page, w.world.Find("AlbumCanvas/CollectionAlbum/WorldUI/Book")), 1000u);
  album->OnPressNext();
  // Short enough to catch the page while it turns; the half second after the shot lets the turn
  // end before a card is viewed.
  Seconds(0.25);
  Shot("album_turning");
  Seconds(0.5);
  album->OnPressViewCard(0);
  Seconds(0.4);
  Shot("album_detail");
  album->CloseViewCardScreen();
  album->OnPressOpenSortingScreen();
  Seconds(0.2);
  Shot("album_sort_picker");
}

TEST_F(CollectionScreens, TheChampionAlbumShowsTrophies) {
  // SetUp adds no champion cards, so they must be in the collection before the album opens.
  for (int m : {4, 12, 33, 60, 90}) CPlayerData::AddChampionCard(static_cast<EMonsterType>(m));
  ChampionCollectionScreen* champions = Find<ChampionCollectionScreen>();
  ASSERT_NE(champions, nullptr);
  champions->OpenScreen();
  Seconds(1.2);
  const Pixels page = Shot("champion_album");
  EXPECT_GT(Colours(page, w.world.Find("AlbumCanvas/ChampionAlbum/WorldUI/Book")), 1000u);
}

TEST_F(CollectionScreens, TheTradeTableDealsCards) {
  TradeCardScreen* trade = Find<TradeCardScreen>();
  ASSERT_NE(trade, nullptr);
  // Each side is three parallel lists of seven, matched by index: entry 1 of the player's is x0B,
  // Silver, foil. A card added to one list needs an entry in the other two.
  std::vector<EMonsterType> mine{EMonsterType::x0A, EMonsterType::x0B, EMonsterType::x0C, EMonsterType::x0D,
                                 EMonsterType::x1A, EMonsterType::x1B, EMonsterType::x1C};
  std::vector<ECardBorderType> myBorders(7, ECardBorderType::Silver);
  std::vector<bool> myFoil{false, true, false, false, true, false, false};
  std::vector<EMonsterType> theirs{EMonsterType::x2A, EMonsterType::x2B, EMonsterType::x2C, EMonsterType::x2D,
                                   EMonsterType::x3A, EMonsterType::x3B, EMonsterType::x3C};
  std::vector<ECardBorderType> theirBorders(7, ECardBorderType::Gold);
  std::vector<bool> theirFoil(7, false);
  // Both hands are handed over before the screen opens.
  trade->SetPlayerCardData(mine, myBorders, myFoil);
  trade->SetTraderCardData(theirs, theirBorders, theirFoil);
  trade->OpenScreen();
  trade->OnPressAddCard();
  trade->OnPressSelectCard(1);
  Seconds(0.2);
  Shot("trade_select");
  trade->OnPressTradeCard(1);
  trade->OnPressTradeCard(3);
  Seconds(1.5);
  const Pixels table = Shot("trade_table");
  EXPECT_GT(Colours(table, w.world.Find("TradeCanvas/TradeCard/Table/Felt")), 1000u);
  trade->OnPressDeal();
  Seconds(1.2);
  if (!trade->m_IsShowingResult) {  // the trader asked for more: one more card settles it
    trade->OnPressTradeCard(2);
    Seconds(1.2);
    trade->OnPressDeal();
    Seconds(1.2);
  }
  Shot("trade_result");
  trade->CloseScreen();
}

TEST_F(CollectionScreens, GrantedPacksSpreadOnTheGrid) {
  OpenPackCardScreen* grant = Find<OpenPackCardScreen>();
  ASSERT_NE(grant, nullptr);
  grant->OpenScreen(2, true, 10, false);
  Seconds(3.0);
  const Pixels grid = Shot("granted_grid");
  EXPECT_GT(Colours(grid, w.world.Find("GrantedPackCanvas/OpenPackCard/Screen/Grid/Tray")), 500u);
  // The same screen object is opened again below for a single pack, so the first grant is pressed
  // through beforehand.
  grant->OnPressButton();
  grant->OnPressButton();
  Seconds(0.5);
  grant->OpenScreen(1, false, 1, false);
  Seconds(0.4);
  Shot("granted_single_pack");
  grant->OnPressButton();
  Seconds(0.3);
  Shot("granted_tear");
  Seconds(0.2);
  grant->OnPressButton();
  Seconds(0.5);
  Shot("granted_single_card");
}

TEST_F(CollectionScreens, TheNameScreenAsksForTheShopsName) {
  StartPlayerNameScreen* name = Find<StartPlayerNameScreen>();
  ASSERT_NE(name, nullptr);
  name->OpenScreen();
  Seconds(0.3);
  Shot("name_screen");
  name->OnPressConfirmName();
  Seconds(0.2);
  Shot("name_confirm");
}

}  // namespace
