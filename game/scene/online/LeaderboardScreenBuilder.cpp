/*
 * Builds the season ranking under the canvas it is given and returns its screen component, with
 * the objects that component drives stored in its fields. The component sits on an outer holder
 * that stays active, while everything visible hangs in a "Screen" group that is hidden at the end.
 * The board holds the player's own row, a masked list of pooled rows with two markers for its end,
 * a loading spinner and the buttons. Two information pop-ups lie beside the board in the same
 * group. Rows are built empty; ranks, names and points are left to the screen.
 */
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/CardUI.h"
#include "game/core/Localize.h"
#include "game/online/LeaderboardScreen.h"
#include "game/online/LeaderboardUI.h"
#include "game/scene/gallery/GalleryCardBuilder.h"
#include "game/scene/online/OnlineScreens.h"
#include "game/scene/online/OnlineWidgets.h"

using namespace OnlineWidgets;

namespace {

// The pool's size also fixes the height of the scrolled content, so changing it changes both.
constexpr int kPooledRows = 100;
constexpr float kRowHeight = 120.0f;
constexpr float kRowSpacing = 10.0f;

// Serves the pooled rows and the player's own row alike. The row hangs from the top centre of its
// parent at offset zero, so all pooled rows start on the same spot, and spacing them is left to
// the screen through m_RowPitch.
LeaderboardUI& BuildRow(engine::World& world, engine::GameObject& parent, const std::string& name) {
  engine::GameObject& row = world.CreateObject(name, &parent);
  auto& rt = row.AddComponent<engine::RectTransform>();
  rt.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rt.SetPivot({0.5f, 1.0f});
  rt.SetAnchoredPosition({0.0f, 0.0f});
  rt.SetSizeDelta({940.0f, kRowHeight});
  auto& ui = row.AddComponent<LeaderboardUI>();
  // Both backgrounds cover the same rectangle and are handed over as objects, so a row can be
  // switched between the two looks without being rebuilt.
  ui.m_NormalBG = &Picture(world, row, "NormalBG", "online_row", {0.0f, 0.0f}, {940.0f, kRowHeight}).gameObject();
  ui.m_PlayerBG = &Picture(world, row, "PlayerBG", "online_row_player", {0.0f, 0.0f}, {940.0f, kRowHeight}).gameObject();
  // The five badges are stacked on one spot, where the rank number goes too. The position in the
  // list matches the sprite's number, so entry 0 is "online_badge_0"; keep the two in step.
  for (int b = 0; b < 5; ++b) {
    ui.m_RankBadgeList.push_back(
        &Picture(world, row, "Badge" + std::to_string(b), "online_badge_" + std::to_string(b), {-400.0f, 0.0f},
                 {96.0f, 96.0f})
             .gameObject());
  }
  ui.m_RankText = &Label(world, row, "Rank", "", {-400.0f, 0.0f}, {110.0f, 70.0f}, 40.0f, Rgb(0xffffff));
  // The name spans x from -320 to 200 and the points from 200 to 460, so the columns touch without
  // overlapping. Widening one means moving or narrowing the other.
  ui.m_ShopNameText = &Label(world, row, "Name", "", {-60.0f, 0.0f}, {520.0f, 70.0f}, 40.0f, Rgb(0x3a2210));
  // Label centres its text, so a different alignment has to be set after it returns.
  ui.m_ShopNameText->SetAlignment(engine::TextAnchor::MiddleLeft);
  ui.m_PointText = &Label(world, row, "Points", "", {330.0f, 0.0f}, {260.0f, 70.0f}, 38.0f, Rgb(0x8a3fd6));
  ui.m_PointText->SetAlignment(engine::TextAnchor::MiddleRight);
  return ui;
}

}  // namespace

LeaderboardScreen& BuildLeaderboardScreen(engine::World& world, engine::GameObject& canvas) {
  engine::GameObject& holder = Group(world, canvas, "LeaderboardScreen");
  auto& screen = holder.AddComponent<LeaderboardScreen>();
  engine::GameObject& group = Group(world, holder, "Screen");
  Tint(world, group, "Shade", Rgb(0x0c0618, 0.6f));
  engine::GameObject& panel = Group(world, group, "Panel");
  // Place returns the board's own RectTransform, and that is what the screen gets to move. The
  // shade and the pop-ups are outside the board and stay where they are.
  screen.m_AnimGrp = &Place(panel, {0.0f, -40.0f}, {1020.0f, 1640.0f});
  Picture(world, panel, "Back", "online_board", {0.0f, 0.0f}, {1020.0f, 1640.0f});
  Picture(world, panel, "Trophy", "online_trophy", {0.0f, 760.0f}, {200.0f, 200.0f});
  Label(world, panel, "Title", Localize("Season Ranking"), {0.0f, 650.0f}, {620.0f, 90.0f}, 60.0f, Rgb(0xffffff));

  screen.m_PlayerLeaderboardUI = &BuildRow(world, panel, "PlayerRow");
  // BuildRow hung the row from the top; Place anchors the same RectTransform to the board's centre
  // instead. Centred at -720 and 120 high, the row ends at -780, which is 40 above the board's
  // lower edge at -820.
  Place(screen.m_PlayerLeaderboardUI->gameObject(), {0.0f, -720.0f}, {940.0f, kRowHeight});

  // Moving the pivot to the top shifts the rectangle, so half the height is added to the position:
  // -80 + 560 = 480. The view then reaches from 480 down to -640, and the player's row starts 20
  // below it at -660. A change of the 1120 height must change the 560 as well.
  engine::GameObject& viewport = world.CreateObject("Viewport", &panel);
  // The scroll offset counts from the top of the view.
  Place(viewport, {0.0f, -80.0f + 560.0f}, {960.0f, 1120.0f}).SetPivot({0.5f, 1.0f});
  viewport.AddComponent<engine::RectMask>();
  engine::GameObject& slider = world.CreateObject("Rows", &viewport);
  auto& sliderRt = slider.AddComponent<engine::RectTransform>();
  sliderRt.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  sliderRt.SetPivot({0.5f, 1.0f});
  // The content is sized for the full pool: (120 + 10) * 100 = 13000, against a view of 1120. The
  // height does not depend on how many rows get filled.
  sliderRt.SetSizeDelta({940.0f, (kRowHeight + kRowSpacing) * kPooledRows});
  screen.m_RowPitch = kRowHeight + kRowSpacing;
  for (int i = 0; i < kPooledRows; ++i) {
    LeaderboardUI& row = BuildRow(world, slider, "Row" + std::to_string(i));
    // Rows start hidden, so a list shorter than the pool shows no blank ones.
    row.gameObject().SetActive(false);
  }
  screen.m_PoolUIGrp = &slider;
  screen.m_SliderGrp = &sliderRt;
  // This marker is fixed to the bottom of the view, while "EndMarker" below is a child of the rows
  // and travels with them. Comparing the two tells how far the end of the list is from the bottom
  // of the view.
  engine::GameObject& comparer = world.CreateObject("EndComparer", &viewport);
  auto& comparerRt = comparer.AddComponent<engine::RectTransform>();
  comparerRt.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  screen.m_ScrollEndComparer = &comparerRt;
  engine::GameObject& end = world.CreateObject("EndMarker", &slider);
  screen.m_ScrollEndPos = &end.AddComponent<engine::RectTransform>();

  // Being a child of the viewport, the spinner is centred on the list rather than on the board,
  // and it does not scroll with the rows.
  engine::GameObject& loading = Group(world, viewport, "Loading");
  Picture(world, loading, "Spinner", "online_spinner", {0.0f, 0.0f}, {170.0f, 170.0f});
  loading.SetActive(false);
  screen.m_LoadingScreen = &loading;

  // The sprite name "button_close" makes TextButton build the kit's close cross, which takes no
  // text.
  engine::GameObject& close = TextButton(world, panel, "CloseButton", "button_close", "", {440.0f, 760.0f},
                                         {110.0f, 110.0f});
  close.GetComponent<engine::Button>()->onClick.AddListener([&screen] { screen.CloseScreen(); });
  engine::GameObject& info = TextButton(world, panel, "InfoButton", "button_secondary", "Prize", {-250.0f, 545.0f},
                                        {300.0f, 96.0f});
  info.GetComponent<engine::Button>()->onClick.AddListener([&screen] { screen.OnPressInfoButton(); });
  engine::GameObject& points = TextButton(world, panel, "PointsInfoButton", "button_accent", "Points",
                                          {250.0f, 545.0f}, {300.0f, 96.0f});
  points.GetComponent<engine::Button>()->onClick.AddListener([&screen] { screen.OnPressInfoPointButton(); });

  engine::GameObject& infoPanel = Group(world, group, "InfoScreen");
  Tint(world, infoPanel, "Dim", Rgb(0x000000, 0.6f));
  Panel(infoPanel, "Panel", {0.0f, 0.0f}, {900.0f, 1200.0f}, "This season's prize");
  engine::GameObject& cardHolder = world.CreateObject("Card", &infoPanel);
  // The holder gets the gallery card's own size, so the card built into it needs no scaling here.
  Place(cardHolder, {0.0f, 20.0f}, {GalleryCardBuilder::kCardWidth, GalleryCardBuilder::kCardHeight});
  screen.m_CardReward = &GalleryCardBuilder::Build(cardHolder, "ChampionCard");
  Label(world, infoPanel, "Body", Localize("The top 100 of the month win gems and this champion card."),
        {0.0f, -420.0f}, {780.0f, 100.0f}, 34.0f, Rgb(0x5a3a20));
  TextButton(world, infoPanel, "Close", "button_primary", "OK", {0.0f, -520.0f}, {360.0f, 110.0f})
      .GetComponent<engine::Button>()
      ->onClick.AddListener([&screen] { screen.OnPressCloseInfoScreen(); });
  infoPanel.SetActive(false);
  screen.m_InfoScreen = &infoPanel;

  engine::GameObject& pointsPanel = Group(world, group, "InfoPointScreen");
  Tint(world, pointsPanel, "Dim", Rgb(0x000000, 0.6f));
  Panel(pointsPanel, "Panel", {0.0f, 0.0f}, {900.0f, 760.0f}, "Season points");
  Label(world, pointsPanel, "Body",
        Localize("Every pack you open earns points: more for rare packs, new cards, rare borders and foils."),
        {0.0f, 40.0f}, {780.0f, 300.0f}, 36.0f, Rgb(0x5a3a20));
  TextButton(world, pointsPanel, "Close", "button_primary", "OK", {0.0f, -260.0f}, {360.0f, 110.0f})
      .GetComponent<engine::Button>()
      ->onClick.AddListener([&screen] { screen.OnPressCloseInfoPointScreen(); });
  pointsPanel.SetActive(false);
  screen.m_InfoPointScreen = &pointsPanel;

  screen.m_ScreenGroup = &group;
  // Only the group is hidden. The holder and its component stay active, so the screen can be
  // opened later through m_ScreenGroup.
  group.SetActive(false);
  return screen;
}
