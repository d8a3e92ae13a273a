/*
 * Builds the rating, quit, newsletter, promotion and consent screens on the pop-up canvas, and the
 * rows of the main menu's "More" page. Each screen has two halves: a logic component on its own
 * object, and a tree of kit parts that starts hidden and whose pointers are stored in the
 * component's fields. Button listeners call the component's methods. BuildMorePage looks the logic
 * objects up by name, so it has to run after BuildSettingsScreen and BuildSideScreens; a row whose
 * target is absent gets no listener.
 */
#include "game/scene/menus/SideScreensBuilder.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CEventManager.h"
#include "game/core/events/MenuEvents.h"
#include "game/scene/kit/KitButton.h"
#include "game/scene/kit/KitColors.h"
#include "game/scene/kit/KitLayout.h"
#include "game/scene/kit/KitListRow.h"
#include "game/scene/kit/KitPanel.h"
#include "game/scene/kit/KitShape.h"
#include "game/scene/kit/KitText.h"
#include "game/scene/menus/MenuPrompt.h"
#include "game/scene/menus/PopupCanvas.h"
#include "game/screens/EmailKeyboardUpdate.h"
#include "game/screens/GDPR_Screen.h"
#include "game/screens/MailNameKeyboardUpdate.h"
#include "game/screens/MailingListScreen.h"
#include "game/screens/QuitGameScreen.h"
#include "game/screens/QuitScreen.h"
#include "game/screens/RateScreen.h"
#include "game/screens/Setting_UI.h"
#include "game/screens/SteamGamePromo.h"
#include "game/screens/TouchKeyboardManager.h"

namespace {

using engine::TextAnchor;

// Puts the component on an object of its own beside the screen it drives, so hiding the screen
// leaves that object active. The names matter beyond this call: BuildMorePage searches for
// "MailingListLogic" and "QuitGameLogic".
template <class T>
T& Logic(engine::GameObject& popups, const char* name) {
  return popups.world().CreateObject(name, &popups).AddComponent<T>();
}

// A body text and two buttons on one panel, for one step of the rating prompt.
engine::GameObject& RateStep(engine::GameObject& content, const char* name, const char* bodyTerm, const char* firstTerm,
                             const char* secondTerm, engine::Button*& first, engine::Button*& second) {
  engine::GameObject& step = kit::Node(content, name);
  kit::Band(step, kit::kTitleBarHeight, 0, 0);
  engine::GameObject& star = kit::Node(step, "Star");
  kit::Place(star, kit::kTop, {0, -20}, {150, 150});
  auto& image = star.AddComponent<engine::Image>();
  image.SetSprite("kit_icon_star");
  image.SetColor(kit::color::kAccent);
  engine::GameObject& body = kit::Node(step, "BodyBox");
  kit::Band(body, 190, 190, 20);
  kit::AddText(body, "Body", bodyTerm, kit::TextStyle::Body);
  engine::GameObject& buttons = kit::Node(step, "Buttons");
  // The step's own band already starts kTitleBarHeight down, so that height is taken off here to
  // place the row as if measured from the panel's content.
  kit::Band(buttons, 520 - 72 - kit::kTitleBarHeight, 10, 0);
  second = &kit::Button(buttons, "Second", secondTerm, kit::ButtonStyle::Secondary, {380, 140});
  kit::Place(second->gameObject(), kit::kLeft, {0, 0}, {380, 140});
  first = &kit::Button(buttons, "First", firstTerm, kit::ButtonStyle::Primary, {380, 140});
  kit::Place(first->gameObject(), kit::kRight, {0, 0}, {380, 140});
  return step;
}

// One panel carries three steps in the same place: the question, and a yes and a no branch. Only
// the question starts active; its two answers call GoToYesGroup and GoToNoGroup.
void BuildRateScreen(engine::GameObject& popups) {
  auto& rate = Logic<RateScreen>(popups, "RateLogic");
  engine::GameObject& root = kit::Backdrop(popups, "RateScreen");
  rate.m_ScreenGroup = &root;
  kit::PanelParts panel = kit::Panel(root, "Panel", {900, 800});
  kit::TitleBar(*panel.root, "Rate the game").close->onClick.AddListener([&rate] { rate.CloseScreen(); });
  engine::Button* first = nullptr;
  engine::Button* second = nullptr;
  rate.m_QuestionGrp = &RateStep(*panel.content, "Question", "Enjoying the game?", "Yes!", "Not really", first, second);
  // These listeners have to be attached before the next RateStep call, which points `first` and
  // `second` at that step's buttons. Moved to the end, the listeners of all three steps would land
  // on the last step's buttons.
  first->onClick.AddListener([&rate] { rate.GoToYesGroup(); });
  second->onClick.AddListener([&rate] { rate.GoToNoGroup(); });
  rate.m_YesGrp = &RateStep(*panel.content, "Yes", "Would you rate the game in the store? It helps us a lot!", "Rate now",
                            "Later", first, second);
  first->onClick.AddListener([&rate] { rate.OnPressRate(); });
  second->onClick.AddListener([&rate] { rate.CloseScreen(); });
  rate.m_NoGrp = &RateStep(*panel.content, "No", "Tell us how we can make the game better.", "Send feedback", "Later",
                           first, second);
  first->onClick.AddListener([&rate] { rate.OnPressFeedback(); });
  second->onClick.AddListener([&rate] { rate.CloseScreen(); });
  rate.m_YesGrp->SetActive(false);
  rate.m_NoGrp->SetActive(false);
  root.SetActive(false);
}

// Makes two separate quit screens with nearly the same prompt. The "More" page opens the one on
// "QuitGameLogic"; the other, on "QuitLogic", also has a saving overlay.
void BuildQuitScreens(engine::GameObject& popups) {
  auto& confirm = Logic<QuitGameScreen>(popups, "QuitGameLogic");
  PromptParts quit = Prompt(popups, "QuitGameScreen", "Quit the game?", "Your shop keeps earning coins while you are away.",
                            "Quit", "Stay", true);
  confirm.m_ScreenGroup = quit.root;
  quit.first->onClick.AddListener([&confirm] { confirm.OnPressQuitGame(); });
  quit.second->onClick.AddListener([&confirm] { confirm.CloseScreen(); });
  quit.close->onClick.AddListener([&confirm] { confirm.CloseScreen(); });

  auto& close = Logic<QuitScreen>(popups, "QuitLogic");
  PromptParts game = Prompt(popups, "QuitScreen", "Quit game", "Your shop keeps earning coins while you are away.", "Quit",
                            "Stay", true);
  close.m_ScreenGroup = game.root;
  game.first->onClick.AddListener([&close] { close.PressCloseGameButton(); });
  game.second->onClick.AddListener([&close] { close.CloseScreen(); });
  game.close->onClick.AddListener([&close] { close.CloseScreen(); });
  // The overlay is a child of the prompt's content, so it is hidden along with the prompt. It
  // starts switched off, and QuitScreen gets the pointer to it.
  engine::GameObject& saving = kit::Backdrop(*game.content, "Loading");
  kit::Fill(saving, -36);
  kit::AddText(saving, "Text", "Saving...", kit::TextStyle::Title);
  saving.SetActive(false);
  close.m_LoadingScreenGroup = &saving;
}

// A text field: a light well showing what was typed, tapped to type.
engine::Button& Field(engine::GameObject& parent, const char* name, const char* labelTerm, float top, engine::Text*& shown) {
  engine::GameObject& row = kit::Node(parent, name);
  // `top` is a distance down from the parent's top, hence the minus sign. Label and well take 56 +
  // 120 = 176 of the 190, which leaves 14 between them.
  kit::Place(row, kit::kTop, {0, -top}, {760, 190});
  engine::GameObject& label = kit::Node(row, "LabelBox");
  kit::Place(label, kit::kTopLeft, {10, 0}, {740, 56});
  kit::AddText(label, "Label", labelTerm, kit::TextStyle::Caption, TextAnchor::MiddleLeft);
  engine::GameObject& well = kit::Node(row, "Well");
  kit::Place(well, kit::kBottom, {0, 0}, {760, 120});
  kit::RoundBox(well, "Edge", 30, kit::color::kPanelEdge);
  kit::RoundBox(well, "Face", 26, kit::color::kOnColor, 4);
  shown = &kit::AddPlainText(well, "Text", "", kit::TextStyle::Body, TextAnchor::MiddleLeft, 30);
  // The tap area and the Button are on the well, not on the row, so the label does not react to
  // taps. The returned button's gameObject() is therefore the well, which is where
  // BuildMailingList adds the keyboard components.
  kit::MakeTapArea(well);
  return well.AddComponent<engine::Button>();
}

// The panel has two faces that share its content: the fields, and the confirmation, which starts
// hidden. MailingListScreen gets a pointer to each of them.
void BuildMailingList(engine::GameObject& popups) {
  auto& mail = Logic<MailingListScreen>(popups, "MailingListLogic");
  engine::GameObject& root = kit::Backdrop(popups, "MailingListScreen");
  mail.m_ScreenGroup = &root;
  kit::PanelParts panel = kit::Panel(root, "Panel", {900, 1080});
  kit::TitleBar(*panel.root, "Newsletter").close->onClick.AddListener([&mail] { mail.CloseScreen(); });

  engine::GameObject& fields = kit::Node(*panel.content, "Fields");
  kit::Band(fields, kit::kTitleBarHeight, 0, 0);
  mail.m_FieldGroup = &fields;
  engine::GameObject& intro = kit::Node(fields, "IntroBox");
  kit::Band(intro, 20, 1080 - 72 - kit::kTitleBarHeight - 160, 20);
  kit::AddText(intro, "Intro", "Sign up for news about the game and claim free gems.", kit::TextStyle::Body);
  engine::Text* email = nullptr;
  engine::Text* name = nullptr;
  // Fields are 190 high: E-mail covers 190 to 380, Name 400 to 590, and the error line starts at
  // 600. Moving one means moving those below it.
  engine::Button& emailButton = Field(fields, "Email", "E-mail", 190, email);
  engine::Button& nameButton = Field(fields, "Name", "Name", 400, name);
  auto& emailField = emailButton.gameObject().AddComponent<EmailKeyboardUpdate>();
  emailField.m_NameText = email;
  emailField.m_MailScreen = &mail;
  emailButton.onClick.AddListener([&emailField] { emailField.OnEditEmailButtonPress(); });
  auto& nameField = nameButton.gameObject().AddComponent<MailNameKeyboardUpdate>();
  nameField.m_NameText = name;
  nameField.m_MailScreen = &mail;
  nameButton.onClick.AddListener([&nameField] { nameField.OnEditNameButtonPress(); });
  // The screen is given the name's Text itself but not the e-mail's: that one goes only to
  // EmailKeyboardUpdate, which holds a pointer to the screen.
  mail.m_PlayerNameText = name;
  engine::GameObject& errorBox = kit::Node(fields, "ErrorBox");
  kit::Place(errorBox, kit::kTop, {0, -600}, {760, 70});
  mail.m_ErrorText = &kit::AddPlainText(errorBox, "Error", "", kit::TextStyle::Caption);
  mail.m_ErrorText->SetColor(kit::color::kError);
  engine::Button& send = kit::Button(fields, "SignUp", "Sign up", kit::ButtonStyle::Primary, {480, 140});
  kit::Place(send.gameObject(), kit::kBottom, {0, 10}, {480, 140});
  send.onClick.AddListener([&mail] { mail.ConfirmButton(); });

  engine::GameObject& done = kit::Node(*panel.content, "Confirmed");
  kit::Band(done, kit::kTitleBarHeight, 0, 0);
  mail.m_ConfirmScreenGroup = &done;
  engine::GameObject& thanks = kit::Node(done, "ThanksBox");
  kit::Band(thanks, 40, 300, 20);
  kit::AddText(thanks, "Thanks", "Thanks for signing up! Your gems arrive once you confirm your e-mail.", kit::TextStyle::Body);
  engine::Button& how = kit::Button(done, "HowTo", "How to claim", kit::ButtonStyle::Accent, {480, 140});
  kit::Place(how.gameObject(), kit::kBottom, {0, 10}, {480, 140});
  how.onClick.AddListener([&mail] { mail.CloseAndGoHowTo(); });
  done.SetActive(false);
  root.SetActive(false);
}

void BuildPromo(engine::GameObject& popups) {
  auto& promo = Logic<SteamGamePromo>(popups, "PromoLogic");
  PromptParts panel = Prompt(popups, "PromoScreen", "More", "A new game from the makers of this one!", "Check it out", "Close");
  // Nothing here opens the promotion: Prompt leaves the root switched off, and the component
  // receives it as m_ScreenGroup.
  promo.m_ScreenGroup = panel.root;
  panel.first->onClick.AddListener([&promo] { promo.OnPressGameLink(); });
  panel.second->onClick.AddListener([&promo] { promo.CloseScreen(); });
  panel.close->onClick.AddListener([&promo] { promo.CloseScreen(); });
}

void BuildConsent(engine::GameObject& popups) {
  auto& consent = Logic<GDPR_Screen>(popups, "ConsentLogic");
  PromptParts panel = Prompt(popups, "ConsentScreen", "Privacy", "We use anonymous usage data to improve the game. Do you agree?",
                             "Agree", "Disagree");
  consent.m_ScreenGrp = panel.root;
  panel.first->onClick.AddListener([&consent] { consent.onYesClick(); });
  panel.second->onClick.AddListener([&consent] { consent.onNoClick(); });
  // Closing the question counts as disagreeing, so only "Agree" leads to onYesClick.
  panel.close->onClick.AddListener([&consent] { consent.onNoClick(); });
  engine::Button& policy = kit::Button(*panel.content, "PrivacyPolicy", "Privacy policy", kit::ButtonStyle::Secondary, {420, 110});
  // The extra button is raised by 180 to clear the prompt's own row of 140 high buttons at the
  // foot.
  kit::Place(policy.gameObject(), kit::kBottom, {0, 180}, {420, 110});
  policy.onClick.AddListener([&consent] { consent.onPLClick(); });
}

}  // namespace

void BuildSideScreens(engine::World& world) {
  engine::GameObject& popups = PopupCanvas(world);
  // The result is dropped: the call is made for its effect alone, before BuildMailingList adds the
  // keyboard components.
  TouchKeyboardManager::Instance();
  BuildRateScreen(popups);
  BuildQuitScreens(popups);
  BuildMailingList(popups);
  BuildPromo(popups);
  BuildConsent(popups);
}

void BuildMorePage(engine::World& world) {
  engine::GameObject* content = world.Find("MenuCanvas/MainMenu/Slider/Page5/Content");
  // Comes before the test of the page, so the canvas exists afterwards even when the page is
  // missing and no rows are built.
  engine::GameObject& popups = PopupCanvas(world);
  if (content == nullptr) return;
  // Each lookup gives null when its logic object is absent. The row is still drawn then, but
  // nothing is attached to its button.
  auto* settings = popups.Find("SettingsLogic") != nullptr ? popups.Find("SettingsLogic")->GetComponent<Setting_UI>() : nullptr;
  auto* mail = popups.Find("MailingListLogic") != nullptr ? popups.Find("MailingListLogic")->GetComponent<MailingListScreen>() : nullptr;
  auto* quit = popups.Find("QuitGameLogic") != nullptr ? popups.Find("QuitGameLogic")->GetComponent<QuitGameScreen>() : nullptr;
  struct Entry {
    const char* name;
    const char* icon;
    const char* term;
    const char* detail;
  };
  // The order is bound to the switch below, which goes by index. A new entry needs the loop bound
  // of 7 raised and a case of its own; without the case it would fall to the default and open the
  // quit screen.
  const Entry kEntries[] = {{"SettingsRow", "gear", "Settings", ""},
                            {"RateRow", "star", "Rate the game", ""},
                            {"NewsletterRow", "mail", "Newsletter", ""},
                            {"PrivacyRow", "lock", "Privacy policy", ""},
                            {"TermsRow", "info", "Terms of service", ""},
                            {"CommunityRow", "heart", "Community", ""},
                            {"QuitRow", "door", "Quit game", ""}};
  for (int i = 0; i < 7; ++i) {
    kit::ListRowParts row = kit::ListRow(*content, kEntries[i].name, {960, 150}, std::string("kit_icon_") + kEntries[i].icon,
                                         kEntries[i].term, kEntries[i].detail, 120);
    // Rows of 150 on a step of 172 leave 22 between them; the last, i = 6, sits at -20 - 6 * 172 =
    // -1052.
    kit::Place(*row.root, kit::kTop, {0, -20.0f - static_cast<float>(i) * 172.0f}, {960, 150});
    engine::GameObject& arrow = kit::Node(*row.right, "Arrow");
    kit::Place(arrow, kit::kCenter, {0, 0}, {64, 64});
    auto& image = arrow.AddComponent<engine::Image>();
    image.SetSprite("kit_icon_right");
    image.SetColor(kit::color::kInkSoft);
    // The arrow lets taps through, so the button on the row gets them there too.
    image.SetRaycastTarget(false);
    kit::MakeTapArea(*row.root);
    engine::Button& button = row.root->AddComponent<engine::Button>();
    switch (i) {
      case 0:
        // The pointers are captured by value because they are locals; a capture by reference would
        // dangle once this function returns.
        if (settings != nullptr) button.onClick.AddListener([settings] { settings->OpenScreen(); });
        break;
      case 1:
        // This row needs no pointer to RateScreen: it queues an event and leaves the opening to
        // whatever handles it.
        button.onClick.AddListener([] { CEventManager::Queue<CEventUI_OpenRateScreen>(); });
        break;
      case 2:
        if (mail != nullptr) button.onClick.AddListener([mail] { mail->OpenScreen(); });
        break;
      case 3:
        if (settings != nullptr) button.onClick.AddListener([settings] { settings->GoToPrivacyPolicy(); });
        break;
      case 4:
        if (settings != nullptr) button.onClick.AddListener([settings] { settings->GoToTermsCondition(); });
        break;
      case 5:
        if (settings != nullptr) button.onClick.AddListener([settings] { settings->OnPressDiscordButton(); });
        break;
      default:
        if (quit != nullptr) button.onClick.AddListener([quit] { quit->OpenScreen(); });
        break;
    }
  }
}
