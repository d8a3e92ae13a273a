#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CEventManager.h"
#include "game/core/events/MenuEvents.h"
#include "game/scene/StartScene.h"
#include "game/scene/kit/KitText.h"
#include "game/screens/BtmUI_Grp.h"
#include "game/screens/DynamicHorizontalLayout.h"
#include "game/screens/MailingListScreen.h"
#include "game/screens/MainMenuSlider.h"
#include "game/screens/QuitGameScreen.h"
#include "game/screens/RateScreen.h"
#include "game/screens/Setting_UI.h"
#include "game/screens/TutorialManager.h"
#include "tests/window/WindowFixture.h"

namespace {

using lumen_test::Pixels;
using lumen_test::WindowWorld;

const char* const kLanguages[] = {"en", "fr", "de", "es", "zh-TW", "zh-CN", "ko", "ja", "pt", "it", "ru", "hi", "th", "ar", "nl"};

// The main menu and the menus' screens in the whole Start scene. Set LUMEN_SCREENSHOT_DIR to keep the frames.
class MenuScreens : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.host) << w.error;
    RegisterGameScenes(w.world);
    w.world.LoadScene("Start");
    Seconds(0.5);
    // A returning player: the first-session tutorial is over and its overlay is not in front of the screens.
    for (TutorialManager* tutorial : w.world.FindComponents<TutorialManager>()) tutorial->TutorialFinish();
    menu = w.world.FindComponents<MainMenuSlider>().front();
    settings = w.world.FindComponents<Setting_UI>().front();
  }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60.0 + 0.5); ++i) w.host->Frame();
  }
  Pixels Shot(const std::string& name) {
    Pixels frame = w.Draw();
    if (const char* dir = std::getenv("LUMEN_SCREENSHOT_DIR"))
      frame.Save(std::filesystem::path(dir) / (name + "_" + std::to_string(GetParam().second) + ".png"));
    return frame;
  }
  // Every kit text on screen that does not fit its box, by path.
  std::vector<std::string> Overflowing() {
    std::vector<std::string> bad;
    for (kit::KitText* text : w.world.FindComponents<kit::KitText>()) {
      text->Refresh();
      if (!text->Fits()) bad.push_back(text->gameObject().Path());
    }
    return bad;
  }

  WindowWorld w{GetParam().first, GetParam().second};
  MainMenuSlider* menu = nullptr;
  Setting_UI* settings = nullptr;
};

// The pages and screens are drawn once, in the small window.
class MenuScreenShots : public MenuScreens {};

TEST_P(MenuScreenShots, EveryPageAndScreen) {
  for (int page = 0; page < 6; ++page) {
    menu->OnPressBottomButton(page);
    Seconds(1.5);
    ASSERT_EQ(menu->m_LastPageIndex, page);
    Shot("menu_page" + std::to_string(page));
  }
  menu->OnPressBottomButton(1);
  Seconds(1.5);
  ASSERT_TRUE(engine::Button::Press(*w.world.Find("MenuCanvas/MainMenu/Slider/Page1/Content/AlbumEntry/Open")));
  Seconds(1.0);
  Shot("menu_album_opened");
  settings->OpenScreen();
  Seconds(0.5);
  Shot("menu_settings");
  settings->OnPressLanguage();
  Seconds(0.3);
  Shot("menu_settings_language");
  settings->CloseLanguageScreen();
  settings->CloseScreen();
  auto showOnly = [&](const char* path, const char* shot) {
    engine::GameObject* screen = w.world.Find(path);
    ASSERT_NE(screen, nullptr) << path;
    screen->SetActive(true);
    Seconds(0.3);
    Shot(shot);
    screen->SetActive(false);
  };
  w.world.FindComponents<MailingListScreen>().front()->OpenScreen();
  Seconds(0.3);
  Shot("menu_mailing_list");
  w.world.FindComponents<MailingListScreen>().front()->CloseScreen();
  showOnly("PopupCanvas/RateScreen", "menu_rate");
  showOnly("PopupCanvas/QuitGameScreen", "menu_quit_game");
  showOnly("PopupCanvas/QuitScreen", "menu_quit");
  showOnly("PopupCanvas/PromoScreen", "menu_promo");
  showOnly("PopupCanvas/ConsentScreen", "menu_consent");
  // The longest words and a right-to-left script on the same panels.
  engine::Localization::Of(w.world).SetCurrentLanguageCode("de");
  settings->OpenScreen();
  Seconds(0.3);
  Shot("menu_settings_de");
  settings->CloseScreen();
  engine::Localization::Of(w.world).SetCurrentLanguageCode("ar");
  showOnly("PopupCanvas/QuitGameScreen", "menu_quit_game_ar");
}

TEST_P(MenuScreens, TextsFitInEveryLanguage) {
  settings->OpenScreen();
  // Every screen's texts at once: the settings panel and the side screens over the menu.
  for (const char* path : {"PopupCanvas/RateScreen", "PopupCanvas/QuitGameScreen", "PopupCanvas/MailingListScreen",
                           "PopupCanvas/PromoScreen", "PopupCanvas/ConsentScreen"})
    w.world.Find(path)->SetActive(true);
  w.world.Find("PopupCanvas/RateScreen/Panel/Content/Yes")->SetActive(true);
  w.world.Find("PopupCanvas/RateScreen/Panel/Content/No")->SetActive(true);
  menu->OnPressBottomButton(5);
  // Every language in the small window; in the large one (where measuring costs four times as much) the
  // longest words and the scripts that shape differently.
  std::vector<std::string> codes(std::begin(kLanguages), std::end(kLanguages));
  if (GetParam().first > 540) codes = {"de", "ru", "ar", "th", "hi", "ja"};
  for (const std::string& code : codes) {
    engine::Localization::Of(w.world).SetCurrentLanguageCode(code);
    w.host->Frame();
    EXPECT_EQ(Overflowing(), std::vector<std::string>{}) << code;
    for (int page = 0; page < 6; ++page) {
      menu->m_BtmLayout->m_CurrentIndex = page;  // each tab's label shows while focused, in the wide tab
      w.host->Frame();
      auto* label = menu->m_BtmLayout->m_ButtonList[static_cast<size_t>(page)]->m_Label->GetComponentInChildren<kit::KitText>();
      label->Refresh();
      EXPECT_TRUE(label->Fits()) << code << " tab " << page;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Small, MenuScreenShots, ::testing::Values(std::make_pair(540, 960)),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>&) { return std::string("540x960"); });
INSTANTIATE_TEST_SUITE_P(Sizes, MenuScreens, ::testing::Values(std::make_pair(540, 960), std::make_pair(1080, 1920)),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& size) {
                           return std::to_string(size.param.first) + "x" + std::to_string(size.param.second);
                         });

}  // namespace
