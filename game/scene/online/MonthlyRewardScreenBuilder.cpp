/*
 * Builds the pop-ups that follow the end of a season: the result for a player in the top 100, the
 * result for everyone else, the new season's prize, and an enlarged view of the won card. All four
 * hang under one holder that carries the screen component, and all start hidden, so what appears,
 * and in which order, is up to that component. The builder stores each group and each changing
 * text or card in its fields and wires the buttons to its methods. One button works without it:
 * "Back" in the card view hides that view directly.
 */
#include "engine/core/World.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Localize.h"
#include "game/online/MonthlyLeaderboardRewardScreen.h"
#include "game/scene/gallery/GalleryCardBuilder.h"
#include "game/scene/online/OnlineScreens.h"
#include "game/scene/online/OnlineWidgets.h"

using namespace OnlineWidgets;

namespace {

constexpr float kCardScale = 0.8f;

// The holder keeps the gallery card's full size and is scaled as a whole, so the card is laid out
// at its normal proportions and then shrunk to 0.8, texts and borders included.
CardUI& Card(engine::World& world, engine::GameObject& parent, const std::string& name, engine::Vector2 centre) {
  engine::GameObject& holder = world.CreateObject(name, &parent);
  auto& rt = Place(holder, centre, {GalleryCardBuilder::kCardWidth, GalleryCardBuilder::kCardHeight});
  rt.SetLocalScale({kCardScale, kCardScale, 1.0f});
  return GalleryCardBuilder::Build(holder, "Face");
}

// The group is returned already hidden, and callers go on filling it; children added now appear
// once it is activated. They are placed from the centre of the group, not inside the panel, so the
// height only limits where they fit: 1500 leaves room from 750 down to -750.
engine::GameObject& Popup(engine::World& world, engine::GameObject& parent, const std::string& name,
                          const std::string& title, float height) {
  engine::GameObject& group = Group(world, parent, name);
  Tint(world, group, "Dim", Rgb(0x0c0618, 0.7f));
  Panel(group, "Panel", {0.0f, 0.0f}, {940.0f, height}, title);
  group.SetActive(false);
  return group;
}

}  // namespace

MonthlyLeaderboardRewardScreen& BuildMonthlyRewardScreen(engine::World& world, engine::GameObject& canvas) {
  engine::GameObject& holder = Group(world, canvas, "MonthlyLeaderboardRewardScreen");
  auto& screen = holder.AddComponent<MonthlyLeaderboardRewardScreen>();

  // The "backend" dump looks for "Top100", "NotTop100" and "NewSeason" by these names below the
  // holder, so a rename has to be made there too.
  engine::GameObject& top = Popup(world, holder, "Top100", "Season over!", 1500.0f);
  Label(world, top, "RankLabel", Localize("Your final rank"), {0.0f, 520.0f}, {700.0f, 60.0f}, 38.0f,
        Rgb(0x5a3a20));
  screen.m_LastMonthRankText = &Label(world, top, "Rank", "", {0.0f, 430.0f}, {400.0f, 110.0f}, 96.0f, Rgb(0x8a3fd6));
  Picture(world, top, "GemIcon", "icon_gem", {-120.0f, 320.0f}, {90.0f, 90.0f});
  screen.m_GemRewardText = &Label(world, top, "Gems", "", {60.0f, 320.0f}, {300.0f, 80.0f}, 60.0f, Rgb(0x1f6fe0));
  screen.m_CardReward = &Card(world, top, "Card", {0.0f, -80.0f});
  TextButton(world, top, "ViewCard", "button_secondary", "View", {-220.0f, -560.0f}, {320.0f, 120.0f})
      .GetComponent<engine::Button>()
      ->onClick.AddListener([&screen] { screen.OnPressViewCard(); });
  TextButton(world, top, "Collect", "button_primary", "Collect", {200.0f, -560.0f}, {380.0f, 130.0f})
      .GetComponent<engine::Button>()
      ->onClick.AddListener([&screen] { screen.OnPressCollect(); });
  // Hidden on its own as well as with its group, so opening the result does not bring up an empty
  // line. It is centred at -670 and 60 high, ending at -700, still inside the panel's edge at
  // -750.
  screen.m_CollectLaterText = &Label(world, top, "Later", "", {0.0f, -670.0f}, {820.0f, 60.0f}, 32.0f, Rgb(0xd2342a));
  screen.m_CollectLaterText->gameObject().SetActive(false);
  screen.m_Top100Grp = &top;

  engine::GameObject& notTop = Popup(world, holder, "NotTop100", "Season over!", 760.0f);
  Label(world, notTop, "Body", Localize("You were not in the top 100 this time. A new season has begun!"),
        {0.0f, 60.0f}, {780.0f, 200.0f}, 40.0f, Rgb(0x5a3a20));
  // "Continue" calls the same OnPressCollect as the button of the top 100 result, so that method
  // is reached by players with a prize and by those without.
  TextButton(world, notTop, "Collect", "button_primary", "Continue", {0.0f, -220.0f}, {400.0f, 130.0f})
      .GetComponent<engine::Button>()
      ->onClick.AddListener([&screen] { screen.OnPressCollect(); });
  screen.m_NotTop100Grp = &notTop;

  engine::GameObject& next = Popup(world, holder, "NewSeason", "New season", 1400.0f);
  Label(world, next, "Body", Localize("Reach the top 100 to win this champion card."), {0.0f, 470.0f},
        {800.0f, 80.0f}, 38.0f, Rgb(0x5a3a20));
  // A card of its own, separate from m_CardReward, so last season's prize and the next one can be
  // filled in independently.
  screen.m_NextCardReward = &Card(world, next, "Card", {0.0f, -20.0f});
  TextButton(world, next, "Close", "button_primary", "OK", {0.0f, -540.0f}, {360.0f, 120.0f})
      .GetComponent<engine::Button>()
      ->onClick.AddListener([&screen] { screen.CloseScreen(); });
  screen.m_NewSeasonGrp = &next;

  // Made with Group rather than Popup because it needs no panel, so it has to be hidden explicitly
  // at the end.
  engine::GameObject& view = Group(world, holder, "ViewCard");
  Tint(world, view, "Dim", Rgb(0x000000, 0.85f));
  // The glow shares the card's centre and is created before it, so it lies behind the card.
  screen.m_Glow = &Picture(world, view, "Glow", "card_glow", {0.0f, 80.0f}, {700.0f, 980.0f}).gameObject();
  screen.m_ViewCard = &Card(world, view, "Card", {0.0f, 80.0f});
  screen.m_CardTypeText = &Label(world, view, "CardType", "", {0.0f, -420.0f}, {700.0f, 80.0f}, 50.0f,
                                 Rgb(0xffd36b));
  auto& anim = screen.m_CardTypeText->gameObject().AddComponent<engine::Animation>();
  // Both axes use the same keys, so the text keeps its proportions: it starts at 0.6, overshoots
  // to 1.15 at 0.3 seconds and settles at 1.0 at 0.6. The movement fills only the first half of
  // the 1.2 second clip.
  engine::AnimationClip foil("FoilText", 1.2f);
  foil.Track("", engine::AnimatedProperty::ScaleX, engine::AnimationCurve({{0.0f, 0.6f}, {0.3f, 1.15f}, {0.6f, 1.0f}}));
  foil.Track("", engine::AnimatedProperty::ScaleY, engine::AnimationCurve({{0.0f, 0.6f}, {0.3f, 1.15f}, {0.6f, 1.0f}}));
  anim.AddClip(std::move(foil));
  screen.m_FoilTextAnim = &anim;
  engine::GameObject& back = TextButton(world, view, "Back", "button_close", "", {420.0f, 820.0f}, {110.0f, 110.0f});
  // `view` refers to an object the world holds, not to a local copy, so the capture stays valid
  // after this function returns. The result pop-up is not touched.
  back.GetComponent<engine::Button>()->onClick.AddListener([&view] { view.SetActive(false); });
  view.SetActive(false);
  screen.m_ViewCardGrp = &view;
  return screen;
}
