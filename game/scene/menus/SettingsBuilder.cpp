/*
 * Builds the settings screen as one tree on the pop-up canvas: a main panel of rows and links,
 * then the language panel, the prompts and the developer panel under the same backdrop. Setting_UI
 * sits on a separate object; its fields receive pointers to the parts, and clicks and slider
 * changes are routed to its methods. The sub-panels are switched off as they are built and the
 * backdrop last, so showing the backdrop brings up the main panel alone. BuildMorePage finds
 * Setting_UI by the object name "SettingsLogic", so it has to run after this.
 */
#include "game/scene/menus/SettingsBuilder.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scene/kit/KitButton.h"
#include "game/scene/kit/KitColors.h"
#include "game/scene/kit/KitLayout.h"
#include "game/scene/kit/KitListRow.h"
#include "game/scene/kit/KitPanel.h"
#include "game/scene/kit/KitSlider.h"
#include "game/scene/kit/KitText.h"
#include "game/scene/kit/KitToggle.h"
#include "game/scene/menus/MenuPrompt.h"
#include "game/scene/menus/PopupCanvas.h"
#include "game/screens/Setting_UI.h"
#include "game/services/SliderUI.h"

namespace {

using engine::TextAnchor;

// Rows are 128 high on a step of 140, which leaves 12 between them. The last row, index 7, starts
// 7 * 140 = 980 below the top of its parent and ends at 1108.
constexpr float kRowWidth = 900.0f;
constexpr float kRowHeight = 128.0f;
constexpr float kRowStep = 140.0f;

// The languages of the language panel: the button's name, and the language's own name on it.
constexpr std::pair<const char*, const char*> kLanguages[] = {
    {"English", "English"},   {"France", "Français"},   {"Germany", "Deutsch"},  {"Spanish", "Español"},
    {"ChineseT", "繁體中文"},  {"ChineseS", "简体中文"}, {"Korean", "한국어"},     {"Japanese", "日本語"},
    {"Portuguese", "Português"}, {"Italian", "Italiano"}, {"Russian", "Русский"}, {"Hindi", "हिन्दी"},
    {"Thai", "ไทย"},          {"Arabic", "العربية"},    {"Dutch", "Nederlands"}};

// Places a row by its index, not by the rows built before it: two rows with the same index would
// overlap, and a skipped index leaves a gap. `icon` is the short name, so "bell" becomes the
// sprite "kit_icon_bell". The default right slot of 260 takes the 250 wide button of RowButton.
kit::ListRowParts Row(engine::GameObject& rows, int index, const char* name, const char* icon, const char* term,
                      float rightWidth = 260.0f, const char* detail = "") {
  kit::ListRowParts row = kit::ListRow(rows, name, {kRowWidth, kRowHeight}, std::string("kit_icon_") + icon, term, detail, rightWidth);
  kit::Place(*row.root, kit::kTop, {0, -static_cast<float>(index) * kRowStep}, {kRowWidth, kRowHeight});
  return row;
}

// A volume row: the slider and the on/off switch side by side in the row's slot.
void VolumeRow(engine::GameObject& rows, int index, const char* name, const char* icon, const char* term,
               SliderUI*& slider, engine::GameObject*& checker, engine::Button*& toggle) {
  // The slot of 520 holds the slider's 320 at the left and the switch's 176 at the right, with 24
  // to spare. The three reference parameters are set here, so the caller can use them only after
  // the call.
  kit::ListRowParts row = Row(rows, index, name, icon, term, 520.0f);
  slider = &kit::Slider(*row.right, "Slider", 320.0f);
  kit::Place(slider->gameObject(), kit::kLeft, {0, 0}, {320, 96});
  kit::ToggleParts on = kit::Toggle(*row.right, "Toggle", true);
  kit::Place(*on.root, kit::kRight, {0, 0}, {176, 92});
  checker = on.on;
  toggle = on.button;
}

engine::Button& RowButton(kit::ListRowParts& row, const char* term, kit::ButtonStyle style) {
  engine::Button& button = kit::Button(*row.right, "Button", term, style, {250, 104});
  return button;
}

}  // namespace

void BuildSettingsScreen(engine::World& world) {
  engine::GameObject& popups = PopupCanvas(world);
  // The logic object hangs on the canvas beside the backdrop, not inside it, so switching the
  // backdrop off leaves Setting_UI's own object active.
  engine::GameObject& logic = world.CreateObject("SettingsLogic", &popups);
  auto& ui = logic.AddComponent<Setting_UI>();

  engine::GameObject& root = kit::Backdrop(popups, "Settings");
  ui.m_ScreenGroup = &root;
  kit::PanelParts panel = kit::Panel(root, "Panel", {1000, 1700});
  kit::Place(*panel.root, kit::kCenter, {0, 20}, {1000, 1700});
  kit::TitleBarParts bar = kit::TitleBar(*panel.root, "Settings");
  // `ui` is a reference, so [&ui] refers to the component and not to a local that ends with this
  // function. The listeners stay valid as long as the component does.
  bar.close->onClick.AddListener([&ui] { ui.CloseScreen(); });

  // The shop's name and the version under the title.
  engine::GameObject& who = kit::Node(*panel.content, "Who");
  // kTitleBarHeight is added in one argument and taken off in the next, so their sum stays 4 +
  // 1700 - 72 - 84 = 1548 whatever the bar's height. The 1700 repeats the panel's height and has
  // to change with it, here and at the links below.
  kit::Band(who, kit::kTitleBarHeight + 4.0f, 1700.0f - 72.0f - kit::kTitleBarHeight - 84.0f, 10.0f);
  ui.m_NameText = &kit::AddPlainText(who, "Name", "", kit::TextStyle::Heading, TextAnchor::MiddleLeft);
  engine::GameObject& versionBox = kit::Node(who, "VersionBox");
  kit::Place(versionBox, kit::kRight, {0, 0}, {360, 60});
  ui.m_VersionText = &kit::AddPlainText(versionBox, "Version", "", kit::TextStyle::Caption, TextAnchor::MiddleRight);

  engine::GameObject& rows = kit::Node(*panel.content, "Rows");
  kit::Band(rows, kit::kTitleBarHeight + 100.0f, 150.0f, 0.0f);
  engine::Button* musicToggle = nullptr;
  engine::Button* sfxToggle = nullptr;
  VolumeRow(rows, 0, "MusicRow", "music", "Music", ui.m_MusicSlider, ui.m_MusicButtonChecker, musicToggle);
  VolumeRow(rows, 1, "SoundRow", "sound", "Sound", ui.m_SFXSlider, ui.m_SFXButtonChecker, sfxToggle);
  musicToggle->onClick.AddListener([&ui] { ui.OnPressMusicButton(); });
  sfxToggle->onClick.AddListener([&ui] { ui.OnPressSFXButton(); });
  // m_OnValueChanged is assigned, not added to like onClick, so a later assignment would replace
  // this callback. Both sliders pass their value on unchanged.
  ui.m_MusicSlider->m_OnValueChanged = [&ui](float p) { ui.UpdatePercentMusicVolume(p); };
  ui.m_SFXSlider->m_OnValueChanged = [&ui](float p) { ui.UpdatePercentSFXVolume(p); };

  kit::ListRowParts notify = Row(rows, 2, "NotificationRow", "bell", "Notifications", 200.0f);
  kit::ToggleParts notifyToggle = kit::Toggle(*notify.right, "Toggle", true);
  ui.m_NotificationButtonChecker = notifyToggle.on;
  notifyToggle.button->onClick.AddListener([&ui] { ui.OnPressNotificationButton(); });

  kit::ListRowParts offset = Row(rows, 3, "OffsetRow", "info", "Notch offset", 200.0f);
  kit::ToggleParts offsetToggle = kit::Toggle(*offset.right, "Toggle", false);
  ui.m_OffsetTopUIChecker = offsetToggle.on;
  offsetToggle.button->onClick.AddListener([&ui] { ui.OnPressOffsetTopUIButton(); });

  kit::ListRowParts language = Row(rows, 4, "LanguageRow", "globe", "Language");
  RowButton(language, "Change", kit::ButtonStyle::Secondary).onClick.AddListener([&ui] { ui.OnPressLanguage(); });

  kit::ListRowParts save = Row(rows, 5, "SaveRow", "cloud", "Cloud save");
  RowButton(save, "Save", kit::ButtonStyle::Primary).onClick.AddListener([&ui] { ui.OnPressSaveGame(); });

  kit::ListRowParts service = Row(rows, 6, "GameServiceRow", "trophy", "Game service");
  // The row's own icon serves as the connected image, so what Setting_UI does to that image shows
  // on the icon itself.
  ui.m_GooglePlayConnectedImage = service.icon;
  ui.m_GooglePlayButton = &RowButton(service, "Connect", kit::ButtonStyle::Secondary).gameObject();
  ui.m_GooglePlayButton->GetComponent<engine::Button>()->onClick.AddListener([&ui] { ui.OpenPromptConnectGameServiceScreen(); });
  // The same object also goes into m_LoadGameBtnList, so code that works through the list reaches
  // the connect button too.
  ui.m_LoadGameBtnList.push_back(ui.m_GooglePlayButton);

  kit::ListRowParts account = Row(rows, 7, "AccountRow", "user", "Account");
  ui.m_AndroidDeleteAccountBtn = &RowButton(account, "Delete", kit::ButtonStyle::Danger).gameObject();
  ui.m_AndroidDeleteAccountBtn->GetComponent<engine::Button>()->onClick.AddListener([&ui] { ui.OnPressDeleteAccount(); });

  // The links along the foot: privacy, terms, rating, the player group and more games.
  engine::GameObject& links = kit::Node(*panel.content, "Links");
  kit::Band(links, 1700.0f - 72.0f - 140.0f, 0.0f, 10.0f);
  struct Link {
    const char* name;
    const char* icon;
    kit::ButtonStyle style;
  };
  const Link kLinks[] = {{"Privacy", "lock", kit::ButtonStyle::Secondary},
                         {"Terms", "info", kit::ButtonStyle::Secondary},
                         {"Rate", "star", kit::ButtonStyle::Accent},
                         {"Community", "heart", kit::ButtonStyle::Gem},
                         {"MoreGames", "plus", kit::ButtonStyle::Primary}};
  // The bound of 5 must match kLinks. Buttons of 116 on a step of 176 leave 60 between them; the
  // last starts at 40 + 4 * 176 = 744 and ends at 860.
  for (int i = 0; i < 5; ++i) {
    engine::Button& b = kit::IconButton(links, kLinks[i].name, kLinks[i].icon, kLinks[i].style, 116.0f);
    kit::Place(b.gameObject(), kit::kLeft, {40.0f + static_cast<float>(i) * 176.0f, 0.0f}, {116, 116});
  }
  // The names have to match those in kLinks, since Find must return an object here.
  links.Find("Privacy")->GetComponent<engine::Button>()->onClick.AddListener([&ui] { ui.GoToPrivacyPolicy(); });
  links.Find("Terms")->GetComponent<engine::Button>()->onClick.AddListener([&ui] { ui.GoToTermsCondition(); });
  links.Find("Rate")->GetComponent<engine::Button>()->onClick.AddListener([&ui] { ui.OnPressRateButton(); });
  links.Find("Community")->GetComponent<engine::Button>()->onClick.AddListener([&ui] { ui.OnPressDiscordButton(); });
  links.Find("MoreGames")->GetComponent<engine::Button>()->onClick.AddListener([&ui] { ui.OnPressMoreGamesButton(); });

  // ---- the sub-panels, above the panel
  {
    engine::GameObject& languages = kit::Backdrop(root, "LanguageScreen");
    ui.m_LanguageScreen = &languages;
    kit::PanelParts lp = kit::Panel(languages, "Panel", {960, 1360});
    kit::TitleBar(*lp.root, "Language").close->onClick.AddListener([&ui] { ui.CloseLanguageScreen(); });
    engine::GameObject& grid = kit::Node(*lp.content, "Grid");
    kit::Band(grid, kit::kTitleBarHeight + 20.0f, 0.0f, 0.0f);
    for (int i = 0; i < 15; ++i) {
      const auto& [buttonName, shown] = kLanguages[i];
      engine::Button& b = kit::Button(grid, buttonName, "", kit::ButtonStyle::Secondary, {420, 118});
      // Two columns, filled row by row: i = 3 gives column 1 and row 1, at (460, -140), and the
      // last, i = 14, lands alone at (0, -980). The loop's bound of 15 is the length of
      // kLanguages.
      kit::Place(b.gameObject(), kit::kTopLeft, {static_cast<float>(i % 2) * 460.0f, -static_cast<float>(i / 2) * 140.0f}, {420, 118});
      // The button is made with an empty term and its label is then set by SetPlain, so each
      // language shows its own name rather than a localized term. The path depends on how
      // kit::Button names its children.
      kit::SetPlain(*b.gameObject().Find("LabelBox/Label")->GetComponent<engine::Text>(), shown);
      // Each listener holds its own copy of the key, because `choice` ends with the loop pass.
      // What is handed on is the button's name, so a tap on "Français" sends "France".
      const std::string choice = buttonName;
      b.onClick.AddListener([&ui, choice] { ui.OnPressLanguageSelect(choice); });
    }
    languages.SetActive(false);
  }
  PromptParts connect = Prompt(root, "ConnectPrompt", "Game service", "Connect your game service account to keep your progress on every device.", "Connect", "Later");
  ui.m_PromptGoogleplayLinkGrp = connect.root;
  connect.first->onClick.AddListener([&ui] { ui.OnPressGameServiceConnect(); });
  // "Later" and the title bar's close button lead to the same method, so both ways out of the
  // prompt are treated alike.
  connect.second->onClick.AddListener([&ui] { ui.ClosePromptConnectGameServiceScreen(); });
  connect.close->onClick.AddListener([&ui] { ui.ClosePromptConnectGameServiceScreen(); });

  PromptParts unlink = Prompt(root, "UnlinkPrompt", "Game service", "Sign out of your game service account?", "Sign out", "Cancel", true);
  ui.m_PromptUnlinkGameServiceGrp = unlink.root;
  unlink.first->onClick.AddListener([&ui] { ui.OnPressGameServiceSignOut(); });
  unlink.second->onClick.AddListener([&ui] { ui.CloseSignOutScreen(); });
  unlink.close->onClick.AddListener([&ui] { ui.CloseSignOutScreen(); });

  PromptParts connecting = Prompt(root, "ConnectingScreen", "Game service", "Connecting...", "OK");
  ui.m_ConnectGameServiceLoadingScreen = connecting.root;
  // Prompt makes both of these buttons in any case. Switching them off leaves the player nothing
  // to dismiss the screen with, so it stays until its root is switched off from code.
  connecting.first->gameObject().SetActive(false);
  connecting.close->gameObject().SetActive(false);

  PromptParts saving = Prompt(root, "SavingScreen", "Cloud save", "Saving your shop to the cloud...", "OK");
  ui.m_SavingScreen = saving.root;
  saving.first->onClick.AddListener([&ui] { ui.OnPressCloseCloudSavePromptBar(); });
  saving.close->onClick.AddListener([&ui] { ui.OnPressCloseCloudSavePromptBar(); });
  // The notice goes after two seconds without a tap. HideAfter changes only the object's active
  // state and calls nothing on Setting_UI, so the close method above does not run in that case.
  HideAfter(*saving.root, 2.0f);

  PromptParts del = Prompt(root, "DeleteAccountScreen", "Delete account",
                           "Your account and your shop will be deleted after a grace period. Signing in again before then cancels it.",
                           "Delete", "Cancel", true);
  ui.m_DeleteAccountScreen = del.root;
  del.first->onClick.AddListener([&ui] { ui.OnPressConfirmDeleteAccount(); });
  // CloseDeleteAccountScreen serves this prompt and the cancel prompt below, so it has to cope
  // with either of them being on show.
  del.second->onClick.AddListener([&ui] { ui.CloseDeleteAccountScreen(); });
  del.close->onClick.AddListener([&ui] { ui.CloseDeleteAccountScreen(); });

  PromptParts undo = Prompt(root, "DeleteAccountCancelScreen", "Delete account",
                            "Your account is marked for deletion. Keep it instead?", "Keep account", "Close");
  ui.m_DeleteAccountCancelScreen = undo.root;
  undo.first->onClick.AddListener([&ui] { ui.OnPressCancelDeleteAccount(); });
  undo.second->onClick.AddListener([&ui] { ui.CloseDeleteAccountScreen(); });
  undo.close->onClick.AddListener([&ui] { ui.CloseDeleteAccountScreen(); });

  PromptParts deleted = Prompt(root, "DeleteAccountConfirmedScreen", "Delete account",
                               "Your account is marked for deletion. The game will now close.", "Quit");
  ui.m_DeleteAccountConfimedScreen = deleted.root;
  // The two buttons share one method and differ in the flag: "Quit" passes true, the title bar's
  // close button false. The prompt after this one passes false from both.
  deleted.first->onClick.AddListener([&ui] { ui.OnPressCloseDeleteConfirmScreen(true); });
  deleted.close->onClick.AddListener([&ui] { ui.OnPressCloseDeleteConfirmScreen(false); });

  PromptParts kept = Prompt(root, "DeleteAccountCancelConfirmedScreen", "Delete account", "Your account is safe again.", "OK");
  ui.m_DeleteAccountCancelConfimedScreen = kept.root;
  kept.first->onClick.AddListener([&ui] { ui.OnPressCloseDeleteConfirmScreen(false); });
  kept.close->onClick.AddListener([&ui] { ui.OnPressCloseDeleteConfirmScreen(false); });

  // The developer's panel (only a developer build with the access code reaches it).
  {
    // The empty second term and the false are spelled out to reach the last parameter, the size.
    // An empty second term also means `second` is null here.
    PromptParts cheats = Prompt(root, "CheatScreen", "Developer", "", "Close", "", false, {900, 1200});
    ui.m_CheatScreenGroup = cheats.root;
    cheats.first->onClick.AddListener([&ui] { ui.OnPressCloseCheatScreen(); });
    cheats.close->onClick.AddListener([&ui] { ui.OnPressCloseCheatScreen(); });
    // The cheat buttons go into the box that Prompt made for the body text, so this name has to
    // match the one given there.
    engine::GameObject& list = *cheats.content->Find("BodyBox");
    struct Cheat {
      const char* name;
      const char* term;
    };
    const Cheat kCheats[] = {{"UnlockCards", "Unlock cards"}, {"GetMoney", "Get coins"}, {"GetFame", "Get fame"},
                             {"ResetShop", "Reset shop"},   {"Rename", "Rename shop"}, {"Reload", "Reload"}};
    for (int i = 0; i < 6; ++i) {
      engine::Button& b = kit::Button(list, kCheats[i].name, kCheats[i].term, kit::ButtonStyle::Accent, {380, 118});
      // Two columns again: i = 5 gives column 1 and row 2, at (410, -280).
      kit::Place(b.gameObject(), kit::kTopLeft, {static_cast<float>(i % 2) * 410.0f, -static_cast<float>(i / 2) * 140.0f}, {380, 118});
    }
    list.Find("UnlockCards")->GetComponent<engine::Button>()->onClick.AddListener([&ui] { ui.OnPressCheatUnlockCard(0); });
    list.Find("GetMoney")->GetComponent<engine::Button>()->onClick.AddListener([&ui] { ui.OnPressCheatGetMoney(0); });
    list.Find("GetFame")->GetComponent<engine::Button>()->onClick.AddListener([&ui] { ui.OnPressCheatGetFame(); });
    list.Find("ResetShop")->GetComponent<engine::Button>()->onClick.AddListener([&ui] { ui.OnPressCheatResetShop(true); });
    list.Find("Rename")->GetComponent<engine::Button>()->onClick.AddListener([&ui] { ui.OnPressChangeShopName(); });
    list.Find("Reload")->GetComponent<engine::Button>()->onClick.AddListener([&ui] { ui.OnPressCheatUnlockAllShelf(); });
  }
  root.SetActive(false);
}
