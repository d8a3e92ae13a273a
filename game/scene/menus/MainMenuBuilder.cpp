/*
 * Builds the main menu's object tree, its managers and the cards that lead from pages to screens.
 * BuildMainMenu creates the slider with its pages first, then the bottom bar, and links the two by
 * index: page i, tab i and entry i of each list belong together. BuildMenuEntryCards later finds
 * the pages' Content nodes by path, so it needs the main menu to exist already. Pressing a tab
 * goes to the button group and then to the slider, while pressing a card's button looks up the
 * target screen in the world.
 */
#include "game/scene/menus/MainMenuBuilder.h"

#include <string>

#include "engine/core/World.h"
#include "engine/services/Analytics.h"
#include "engine/services/JsonLinesAnalyticsSink.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/collection/ChampionCollectionScreen.h"
#include "game/collection/CollectionScreen.h"
#include "game/economy/ShopScreen.h"
#include "game/online/LeaderboardScreen.h"
#include "game/scene/kit/KitBadge.h"
#include "game/scene/kit/KitButton.h"
#include "game/scene/kit/KitShape.h"
#include "game/scene/kit/KitColors.h"
#include "game/scene/kit/KitLayout.h"
#include "game/scene/kit/KitPanel.h"
#include "game/scene/kit/KitTabs.h"
#include "game/scene/menus/MenusDump.h"
#include "game/scene/kit/KitText.h"
#include "game/screens/BottomButtonGrp.h"
#include "game/screens/BtmUI_Grp.h"
#include "game/screens/DynamicHorizontalLayout.h"
#include "game/screens/MainMenuGameMode.h"
#include "game/screens/MainMenuScreen.h"
#include "game/screens/MainMenuSlider.h"
#include "game/screens/TouchKeyboardManager.h"
#include "game/services/AppAnalytic.h"
#include "game/services/CloseApp.h"
#include "game/services/GameAnalyticsSeam.h"
#include "game/services/RaycasterManager.h"
#include "game/services/SoundCues.h"
#include "game/services/SocialEventsManager.h"
#include "game/services/SoundManager.h"
#include "game/services/TouchManager.h"

namespace {

struct PageInfo {
  const char* icon;
  const char* term;
  bool opaque;  // the packs page is the shop itself: the room shows through it
};

constexpr PageInfo kPages[] = {{"shop", "Gem Shop", true},   {"album", "Album", true}, {"pack", "Packs", false},
                               {"trophy", "Ranking", true},  {"crown", "Champions", true}, {"gear", "More", true}};
// Must match the entries in kPages: both loops in BuildMainMenu index the table with it, so a
// larger number would read past its end and a smaller one would drop the last pages.
constexpr int kPageCount = 6;
constexpr float kTabWidth = 180.0f;  // six of them across the portrait width
constexpr float kTabHeight = 176.0f;
constexpr float kTopBarHeight = 150.0f;  // the currency counters across the top of the screen

// Makes a 0.18 second clip that scales the animated object evenly and moves its "Icon" child. The
// empty path addresses the object that carries the Animation, here a tab's IconGroup.
engine::AnimationClip PopClip(const char* name, float from, float to, float lift) {
  engine::AnimationClip clip(name, 0.18f);
  clip.Track("", engine::AnimatedProperty::ScaleX, engine::AnimationCurve({{0.0f, from}, {0.18f, to}}));
  clip.Track("", engine::AnimatedProperty::ScaleY, engine::AnimationCurve({{0.0f, from}, {0.18f, to}}));
  // 12 is the height at which kit::Tab places the glyph, so the two must change together. A lift
  // of 10 moves the icon from 12 to 22, and a lift of 0 holds it at 12 for the whole clip.
  clip.Track("Icon", engine::AnimatedProperty::AnchoredY, engine::AnimationCurve({{0.0f, 12.0f}, {0.18f, 12.0f + lift}}));
  return clip;
}

// Appends the page and its CanvasGroup to the slider's two lists together, which keeps their
// indexes equal. Pages must therefore be built in ascending order, as the list position is the
// page number.
engine::GameObject& BuildPage(engine::GameObject& slider, int index, MainMenuSlider& menu) {
  const PageInfo& info = kPages[index];
  engine::GameObject& page = kit::Node(slider, "Page" + std::to_string(index));
  kit::Fill(page);
  menu.m_ScreenList.push_back(&page);
  menu.m_CanvasGrpList.push_back(&page.AddComponent<engine::CanvasGroup>());
  if (info.opaque) {
    // The ground stops below the currency counters, which stay in view on every page.
    engine::GameObject& groundObject = kit::Node(page, "Ground");
    kit::Band(groundObject, kTopBarHeight, 0.0f);
    auto& ground = groundObject.AddComponent<engine::Image>();
    ground.SetColor(kit::color::kPage);
    ground.SetRaycastTarget(true);  // taps on a page never reach the shop below it
    // The page's title across its top, below the counters.
    engine::GameObject& header = kit::Node(page, "Header");
    // The bottom inset is what remains of a 1920-unit height after the counters, a 16-unit gap and
    // the title bar, so the header comes out exactly one title bar high.
    kit::Band(header, kTopBarHeight + 16.0f, 1920.0f - kTopBarHeight - 16.0f - kit::kTitleBarHeight, 30.0f);
    kit::TitleBar(header, info.term, false);
  }
  engine::GameObject& content = kit::Node(page, "Content");
  // Under a title bar the content starts 36 units lower than the two heights add up to: 16 for the
  // gap above the header and 20 below it. The packs page has no header, so its content starts
  // right under the counters at 150. The bottom inset of 210 + 10 keeps contents clear of the
  // bottom bar.
  kit::Band(content, info.opaque ? kTopBarHeight + kit::kTitleBarHeight + 36.0f : kTopBarHeight, kit::kBottomBarHeight + 10.0f, 0.0f);
  auto& screen = page.AddComponent<MainMenuScreen>();
  screen.m_PageObject = &page;
  return page;
}

// A page's way into its screen: a card with the screen's glyph, name and purpose, and a button that opens it.
// The screen is looked up when the button is pressed, so the page does not depend on the order builders run in.
template <class Screen>
void EntryCard(engine::World& world, int page, const char* icon, const char* titleTerm, const char* captionTerm) {
  // The path repeats the node names used in BuildMainMenu and BuildPage. If one is renamed, the
  // lookup returns null and the card is silently left out.
  engine::GameObject* content = world.Find("MenuCanvas/MainMenu/Slider/Page" + std::to_string(page) + "/Content");
  if (content == nullptr) return;
  kit::PanelParts card = kit::Panel(*content, "EntryCard", {960, 620});
  kit::Place(*card.root, kit::kTop, {0, -40}, {960, 620});
  engine::GameObject& disc = kit::Node(*card.content, "Disc");
  kit::Place(disc, kit::kTop, {0, -10}, {190, 190});
  kit::RoundBox(disc, "Back", 95, kit::color::kTitleBar);
  engine::GameObject& glyph = kit::Node(disc, "Icon");
  kit::Fill(glyph, 38);
  auto& image = glyph.AddComponent<engine::Image>();
  image.SetSprite(std::string("kit_icon_") + icon);
  image.SetRaycastTarget(false);
  engine::GameObject& title = kit::Node(*card.content, "TitleBox");
  // Bottom insets are counted from an inner height of 620 - 72 = 548. The title thus spans 215 to
  // 285 from the top and the caption 290 to 370, which leaves the space below for the button.
  kit::Band(title, 215, 620 - 72 - 285, 10);
  kit::AddText(title, "Title", titleTerm, kit::TextStyle::Heading);
  engine::GameObject& caption = kit::Node(*card.content, "CaptionBox");
  kit::Band(caption, 290, 620 - 72 - 370, 10);
  kit::AddText(caption, "Caption", captionTerm, kit::TextStyle::Caption);
  engine::Button& open = kit::Button(*card.content, "Open", "Open", kit::ButtonStyle::Primary, {440, 136});
  kit::Place(open.gameObject(), kit::kBottom, {0, 6}, {440, 136});
  // The handler keeps a pointer to the world and none to the card or the screen, so the world has
  // to outlive the button. When the search finds several screens the first one opens, and when it
  // finds none the press does nothing.
  engine::World* at = &world;
  open.onClick.AddListener([at] {
    const auto screens = at->FindComponents<Screen>();
    if (!screens.empty()) screens.front()->OpenScreen();
  });
}

}  // namespace

// A page that already shows its own way in (the albums' books, built with the collection) gets no card: the
// card would lie over the book.
void BuildMenuEntryCards(engine::World& world) {
  // Pages 2 and 5 get no card here. The AlbumEntry checks below look at the tree as it stands
  // during this call, so running before the albums' books are built would add cards on top of
  // them.
  EntryCard<ShopScreen>(world, 0, "gem", "Gem Shop", "Coins and premium packs, paid in gems");
  if (world.Find("MenuCanvas/MainMenu/Slider/Page1/Content/AlbumEntry") == nullptr)
    EntryCard<CollectionScreen>(world, 1, "album", "Album", "Every card you own, in five sort orders");
  EntryCard<LeaderboardScreen>(world, 3, "trophy", "Ranking", "This month's top 100 and your place");
  if (world.Find("MenuCanvas/MainMenu/Slider/Page4/Content/AlbumEntry") == nullptr)
    EntryCard<ChampionCollectionScreen>(world, 4, "crown", "Champions", "The champion cards of your seasons");
}

void BuildMenuManagers(engine::World& world, engine::GameObject& managers) {
  // Analytics reports also go to a JSON-lines file in the data folder, a mebibyte at most before it rotates.
  engine::World* at = &world;
  // The sink receives a function for the time, not a fixed stamp, so the clock is read whenever
  // the function is called. It holds the world's pointer and must not be called after the world is
  // gone.
  engine::Analytics::Of(world).AddSink(std::make_shared<engine::JsonLinesAnalyticsSink>(
      world.DataFolder() / "analytics" / "events.jsonl", 1u << 20, [at] { return at->GetClock().UtcNow().ToIso8601(); }));
  GameAnalyticsSeam::Install();
  RegisterMenusDump(world);
  world.CreateObject("RaycasterManager", &managers).AddComponent<RaycasterManager>();
  world.CreateObject("TouchManager", &managers).AddComponent<TouchManager>();
  engine::GameObject& sound = world.CreateObject("SoundManager", &managers);
  sound.SetActive(false);  // the scene's music is set before the manager starts
  sound.AddComponent<SoundManager>().m_SceneMusicName = std::string(SoundCues::kMusicShop);
  sound.SetActive(true);
  world.CreateObject("CloseApp", &managers).AddComponent<CloseApp>();
  world.CreateObject("TouchKeyboardManager", &managers).AddComponent<TouchKeyboardManager>();
  world.CreateObject("AppAnalytic", &managers).AddComponent<AppAnalytic>();
  world.CreateObject("SocialEventsManager", &managers).AddComponent<SocialEventsManager>();
}

void BuildMainMenu(engine::World& world) {
  engine::Canvas& canvas = engine::Canvas::Create(world, "MenuCanvas");
  // Above the shop and its counters; the pages leave the counters' strip open, so they show on every page.
  canvas.SetSortingOrder(15);
  engine::GameObject& root = kit::Node(canvas.gameObject(), "MainMenu");
  kit::Fill(root);

  engine::GameObject& sliderObject = kit::Node(root, "Slider");
  auto& sliderRect = kit::Fill(sliderObject);
  // Added before the pages because BuildPage fills its lists.
  auto& menu = root.AddComponent<MainMenuSlider>();
  menu.m_SliderGrp = &sliderRect;
  menu.m_MaxPosX = 0.0f;  // page 0 sits at offset 0
  for (int i = 0; i < kPageCount; ++i) BuildPage(sliderObject, i, menu);

  kit::BottomBarParts bar = kit::BottomBar(root, "BottomBar");
  auto& layout = bar.buttons->AddComponent<DynamicHorizontalLayout>();
  auto& group = bar.buttons->AddComponent<BottomButtonGrp>();
  menu.m_BtmLayout = &layout;
  for (int i = 0; i < kPageCount; ++i) {
    kit::TabParts tab = kit::Tab(*bar.buttons, "Tab" + std::to_string(i), kPages[i].icon, kPages[i].term, kTabWidth, kTabHeight);
    auto& button = tab.root->AddComponent<BtmUI_Grp>();
    button.m_BGImage = tab.background;
    button.m_WhiteIcon = tab.icon;
    button.m_ArrowGrp = tab.arrow;
    button.m_HighlightBG = tab.highlight;
    button.m_NotificationIcon = tab.notification;
    button.m_LockedIcon = tab.locked;
    // The label's parent is the LabelBox that kit::Tab leaves inactive; showing that object is
    // what reveals the text.
    button.m_Label = tab.label->gameObject().parent();
    button.m_IconGrp = tab.iconGroup;
    // The pop clips run on the icon group and the press clip on the tab's root. Being on different
    // objects, the two scales combine instead of overwriting each other when both play.
    auto& anim = tab.iconGroup->AddComponent<engine::Animation>();
    // Each reverse clip starts at the scale where its partner ends: 1.0 to 1.08 and back, or 0.8
    // to 0.88 and back for the Far pair. Change them in pairs, or the icon will jump in size.
    anim.AddClip(PopClip("BottomIconPopup", 1.0f, 1.08f, 10.0f));
    anim.AddClip(PopClip("BottomIconPopupFar", 0.8f, 0.88f, 14.0f));
    anim.AddClip(PopClip("BottomIconPopupReverse", 1.08f, 1.0f, 0.0f));
    anim.AddClip(PopClip("BottomIconPopupReverseFar", 0.88f, 0.8f, 0.0f));
    button.m_PopupAnim = &anim;
    auto& press = tab.root->AddComponent<engine::Animation>();
    engine::AnimationClip pressClip("BottomButtonPress", 0.16f);
    pressClip.Track("", engine::AnimatedProperty::ScaleX, engine::AnimationCurve({{0.0f, 0.92f}, {0.16f, 1.0f}}));
    pressClip.Track("", engine::AnimatedProperty::ScaleY, engine::AnimationCurve({{0.0f, 0.92f}, {0.16f, 1.0f}}));
    press.AddClip(std::move(pressClip));
    group.m_ButtonAnimList.push_back(&press);
    group.m_HighlightList.push_back(tab.highlight);
    layout.m_ButtonList.push_back(&button);
    // i is captured by value because the loop variable is gone by the time a tab is pressed. menu
    // and group are captured by reference, which relies on those components living as long as the
    // button.
    tab.button->onClick.AddListener([&menu, &group, i] {
      group.OnPressButton(i);
      menu.OnPressBottomButton(i);
    });
  }
  // Needs the loop above to have run, since it reads the first entry of m_ButtonList. The badge
  // hangs under tab 0's "IconGroup" and so scales with the icon. The result of Find is
  // dereferenced directly, so that name must stay the same as in kit::Tab.
  layout.m_NewShopMonsterGrp = &kit::Badge(*layout.m_ButtonList[0]->gameObject().Find("IconGroup"), "NewCard", "!", 48.0f);
  layout.m_NewShopMonsterGrp->SetActive(false);

  auto& mode = root.AddComponent<MainMenuGameMode>();
  mode.m_BtmLayout = &layout;
}
