/*
 * Builds the whole pack-opening screen in code and stores pointers to its parts in an
 * OpenPackCardScreen, which the buttons then call. Later siblings are drawn over earlier ones, so
 * the order in which the parts are made is part of the layout. The clips reach child nodes by
 * name, so the names given to the nodes and the paths in the tracks must agree. The main group,
 * the detail view and its arrows hang under one root; those three start hidden, while the root
 * with the screen component is left active.
 */
#include "game/scene/collection/GrantedPackBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/CardUI.h"
#include "game/cards/OpenPackCardScreen.h"
#include "game/core/Localize.h"
#include "game/scene/collection/CollectionWidgets.h"
#include "game/scene/economy/EconomyWidgets.h"
#include "game/scene/kit/KitButton.h"

using W = EconomyWidgets;
using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;

namespace {

constexpr engine::Vector2 kPackSize{420.0f, 630.0f};
constexpr float kStackWidth = 420.0f;
// The grid: eight columns on a 122-unit pitch and five rows on a 158-unit pitch. The reference points are
// placed so that the screen's column and row bands fall on the cards.
constexpr float kCellWidth = 110.0f;
constexpr float kColumnPitch = 122.0f;
constexpr float kRowPitch = 158.0f;
// The columns run from -427 to -427 + 7 * 122 = 427 and the rows from 460 down to 460 - 4 * 158 =
// -172. The grid is thus centred on x 0 and y 144, which is also where the tray picture is placed,
// so a change to these numbers has to be matched there.
constexpr float kFirstColumnX = -427.0f;
constexpr float kFirstRowY = 460.0f;

// Shows one part of the whole pack picture by filling it vertically, from the bottom for origin 0
// and from the top for origin 1. Both halves keep the full kPackSize rect, so amounts that add up
// to 1 meet without a gap: 0.78 and 0.22 of 630 units are about 491 and 139.
engine::Image& Half(engine::GameObject& pack, const std::string& name, int origin, float amount) {
  engine::Image& half = W::Picture(pack, name, "pack_0", {0.0f, 0.0f}, kPackSize);
  half.SetType(engine::ImageType::Filled);
  half.SetFillMethod(engine::FillMethod::Vertical);
  half.SetFillOrigin(origin);
  half.SetFillAmount(amount);
  return half;
}

// Adds the resting and the tearing clip to the pack. The paths "Top" and "Bottom" are the names of
// the children made by Half, and the empty path is the pack itself, so renaming a child cuts it
// off from its tracks.
engine::Animation& PackClips(engine::GameObject& pack) {
  AnimationClip rest("PackDefaultAnim", 0.2f);
  rest.Track("Top", AnimatedProperty::AnchoredY, AnimationCurve{{0.0f, 0.0f}});
  rest.Track("Top", AnimatedProperty::RotationZ, AnimationCurve{{0.0f, 0.0f}});
  rest.Track("Top", AnimatedProperty::Alpha, AnimationCurve{{0.0f, 1.0f}});
  rest.Track("", AnimatedProperty::ScaleX, AnimationCurve{{0.0f, 0.8f}, {0.2f, 1.0f}});
  rest.Track("", AnimatedProperty::ScaleY, AnimationCurve{{0.0f, 0.8f}, {0.2f, 1.0f}});
  // ClampForever holds the last frame, so the torn halves stay apart and transparent after 0.6
  // seconds instead of springing back.
  AnimationClip open("PackOpenAnim", 0.6f, engine::WrapMode::ClampForever);
  open.Track("Top", AnimatedProperty::AnchoredY, AnimationCurve{{0.0f, 0.0f}, {0.6f, 700.0f}});
  open.Track("Top", AnimatedProperty::RotationZ, AnimationCurve{{0.0f, 0.0f}, {0.6f, -40.0f}});
  open.Track("Top", AnimatedProperty::Alpha, AnimationCurve{{0.0f, 1.0f}, {0.6f, 0.0f}});
  open.Track("Bottom", AnimatedProperty::AnchoredY, AnimationCurve{{0.0f, 0.0f}, {0.6f, -900.0f}});
  open.Track("Bottom", AnimatedProperty::Alpha, AnimationCurve{{0.0f, 1.0f}, {0.6f, 0.0f}});
  auto& anim = pack.AddComponent<engine::Animation>();
  anim.AddClip(std::move(rest));
  anim.AddClip(std::move(open));
  return anim;
}

// A stack card in a wrapper: its back covers it until "CardFlipAnim" turns it over; "CardExitAnim" throws it
// aside.
engine::Animation& StackClips(engine::GameObject& wrapper) {
  // Each track has a single key and so holds one value. Playing this clip undoes what the flip and
  // the exit change: position, width, alpha and cover. A property newly animated in either of them
  // needs a track here as well.
  AnimationClip rest("CardDefaultAnim", 0.01f);
  rest.Track("", AnimatedProperty::AnchoredX, AnimationCurve{{0.0f, 0.0f}});
  rest.Track("", AnimatedProperty::ScaleX, AnimationCurve{{0.0f, 1.0f}});
  rest.Track("", AnimatedProperty::Alpha, AnimationCurve{{0.0f, 1.0f}});
  rest.Track("Cover", AnimatedProperty::Active, AnimationCurve({{0.0f, 1.0f}}, AnimationCurve::Interpolation::Constant));
  AnimationClip flip("CardFlipAnim", 0.3f, engine::WrapMode::ClampForever);
  // The card narrows to nothing at 0.15 seconds, and the cover goes off at that same moment, so
  // the change from back to face happens while the card is edge-on. The two times have to stay
  // equal. Constant interpolation makes Active a plain switch, with no values between 1 and 0.
  flip.Track("", AnimatedProperty::ScaleX, AnimationCurve{{0.0f, 1.0f}, {0.15f, 0.0f}, {0.3f, 1.0f}});
  flip.Track("Cover", AnimatedProperty::Active,
             AnimationCurve({{0.0f, 1.0f}, {0.15f, 0.0f}}, AnimationCurve::Interpolation::Constant));
  AnimationClip exit("CardExitAnim", 0.35f, engine::WrapMode::ClampForever);
  exit.Track("", AnimatedProperty::AnchoredX, AnimationCurve{{0.0f, 0.0f}, {0.35f, -1100.0f}});
  exit.Track("", AnimatedProperty::Alpha, AnimationCurve{{0.0f, 1.0f}, {0.35f, 0.0f}});
  // Holds the cover off for the whole exit, so the card leaves face up.
  exit.Track("Cover", AnimatedProperty::Active, AnimationCurve({{0.0f, 0.0f}}, AnimationCurve::Interpolation::Constant));
  // The alpha tracks act on the wrapper, and the group carries that alpha to the face and the
  // cover together.
  if (wrapper.GetComponent<engine::CanvasGroup>() == nullptr) wrapper.AddComponent<engine::CanvasGroup>();
  auto& anim = wrapper.AddComponent<engine::Animation>();
  anim.AddClip(std::move(rest));
  anim.AddClip(std::move(flip));
  anim.AddClip(std::move(exit));
  return anim;
}

// Gives the label two ways to appear. The plain one is a fade, which FadeClip also makes the
// default; the foil one shrinks from 1.3 to full size in 0.3 seconds while the alpha rises to 1,
// dips to 0.6 at 0.4 seconds and returns to 1. FadeClip has to come first, because it supplies the
// Animation that the foil clip is added to.
engine::Animation& FoilTextClips(engine::GameObject& text) {
  engine::Animation& anim = CollectionWidgets::FadeClip(text, "NoFoilText", 0.0f, 1.0f, 0.25f);
  AnimationClip foil("FoilText", 0.6f);
  foil.Track("", AnimatedProperty::Alpha, AnimationCurve{{0.0f, 0.0f}, {0.2f, 1.0f}, {0.4f, 0.6f}, {0.6f, 1.0f}});
  foil.Track("", AnimatedProperty::ScaleX, AnimationCurve{{0.0f, 1.3f}, {0.3f, 1.0f}});
  foil.Track("", AnimatedProperty::ScaleY, AnimationCurve{{0.0f, 1.3f}, {0.3f, 1.0f}});
  anim.AddClip(std::move(foil));
  return anim;
}

// The line rises into place on its own wrapper, so its foil shimmer plays at the same time.
engine::Animation& EnterClip(engine::GameObject& line, float y) {
  // The keys are absolute positions, so y must be the line's own resting place: for -300 the line
  // starts at -340 and stops at -300.
  AnimationClip enter("CardTypeTextEnter", 0.25f);
  enter.Track("", AnimatedProperty::AnchoredY, AnimationCurve{{0.0f, y - 40.0f}, {0.25f, y}});
  auto& anim = line.AddComponent<engine::Animation>();
  anim.AddClip(std::move(enter));
  return anim;
}

engine::GameObject& NewMarker(engine::GameObject& parent, const std::string& name, engine::Vector2 at, float size) {
  engine::GameObject& marker = W::Node(parent, name, at, {size * 2.2f, size * 1.2f});
  W::Tint(marker, "Back", CollectionWidgets::kRed, {0.0f, 0.0f}, {size * 2.2f, size * 1.2f});
  W::Label(marker, "Text", Localize("NEW"), size * 0.8f, W::kWhite, {0.0f, 0.0f}, {size * 2.2f, size * 1.2f});
  marker.SetActive(false);
  return marker;
}

}  // namespace

OpenPackCardScreen& BuildGrantedPackScreen(engine::GameObject& canvas) {
  engine::GameObject& root = W::Layer(canvas, "OpenPackCard");
  auto& screen = root.AddComponent<OpenPackCardScreen>();
  engine::GameObject& group = W::Blocker(root, "Screen", 0.92f);
  screen.m_ScreenGrp = &group;
  // The handlers on this screen hold a reference to the component, so it has to live as long as
  // the buttons do.
  group.AddComponent<engine::Button>().onClick.AddListener([&screen] { screen.OnPressButton(); });
  W::Label(group, "Title", Localize("A gift of packs!"), 50, W::kGold, {0.0f, 860.0f}, {960.0f, 70.0f});

  engine::GameObject& glow = W::Picture(group, "Glow", "fx_glow", {0.0f, 80.0f}, {900.0f, 900.0f}).gameObject();
  screen.m_GlowFadeIn = &glow;
  for (int i = 0; i < 2; ++i) {
    engine::GameObject& sparkle =
        W::Picture(group, "FoilSparkle" + std::to_string(i), "card_foil", {i == 0 ? -420.0f : 420.0f, 600.0f},
                   {180.0f, 180.0f})
            .gameObject();
    screen.m_FoilList.push_back(&sparkle);
  }

  // The pack, whole and then in two halves.
  engine::GameObject& pack = W::Node(group, "Pack", {0.0f, 80.0f}, kPackSize);
  // The pack's own image is fully transparent; what shows is drawn by the children Full, Bottom
  // and Top.
  screen.m_PackImage = &pack.AddComponent<engine::Image>();
  screen.m_PackImage->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
  screen.m_PackImageFull = &W::Picture(pack, "Full", "pack_0", {0.0f, 0.0f}, kPackSize);
  screen.m_PackImageBtm = &Half(pack, "Bottom", 0, 0.78f);
  screen.m_PackImageTop = &Half(pack, "Top", 1, 0.22f);
  screen.m_PackAnim = &PackClips(pack);
  // All three lists get the same names, "pack_0" to "pack_3", because the halves are cut from the
  // whole picture by their fill and need no sprites of their own.
  for (int t = 0; t < 4; ++t) {
    const std::string sprite = "pack_" + std::to_string(t);
    screen.m_PackFullSpriteList.push_back(sprite);
    screen.m_PackTopSpriteList.push_back(sprite);
    screen.m_PackSpriteList.push_back(sprite);
  }

  // The stack: card 0 on top, so it is made last.
  for (int i = OpenPackCardScreen::kSinglePackSlots - 1; i >= 0; --i) {
    engine::GameObject& wrapper = W::Node(group, "Stack" + std::to_string(i), {0.0f, 80.0f}, {kStackWidth, 590.0f});
    CardUI& face = CollectionWidgets::Card(wrapper, "Face", {0.0f, 0.0f}, kStackWidth);
    // The height keeps the proportions 512 to 716: 420 * 716 / 512 is about 587, just within the
    // wrapper's 590. The cover is made after the face so that it hides it, and its name is the
    // path that StackClips switches.
    W::Picture(wrapper, "Cover", "card_back", {0.0f, 0.0f}, {kStackWidth, kStackWidth * 716.0f / 512.0f});
    // Slots are assigned by index because the loop runs backwards, so both lists must already hold
    // kSinglePackSlots entries.
    screen.m_CardList[static_cast<size_t>(i)] = &face;
    screen.m_CardAnimList[static_cast<size_t>(i)] = &StackClips(wrapper);
    face.gameObject().SetActive(false);
  }
  // The final spread of up to four.
  for (int i = 0; i < OpenPackCardScreen::kSinglePackSlots; ++i) {
    // The four centres are -390, -130, 130 and 390. Cards 240 wide on a pitch of 260 leave 20
    // units between neighbours, and the outer edges reach 510 on either side.
    const engine::Vector2 at{-390.0f + 260.0f * static_cast<float>(i), 140.0f};
    CardUI& face = CollectionWidgets::Card(group, "Final" + std::to_string(i), at, 240.0f);
    face.gameObject().SetActive(false);
    screen.m_AllEnterCardList[static_cast<size_t>(i)] = &face;
    screen.m_AllEnterNewCardGrpList[static_cast<size_t>(i)] = &NewMarker(group, "FinalNew" + std::to_string(i), {at.x, at.y + 200.0f}, 34.0f);
  }
  screen.m_NewCardGrp = &NewMarker(group, "New", {0.0f, 530.0f}, 48.0f);
  screen.m_FoilCardGlow = &W::Picture(group, "FoilGlow", "fx_glow", {0.0f, 80.0f}, {640.0f, 760.0f}).gameObject();

  // The grid of several packs, on a tray that turns a tap into the card under the finger.
  // The grid's faces are the tray's children and its markers those of their own group, in cell order.
  engine::GameObject& tray = W::Node(group, "Grid", {0.0f, 0.0f}, {1080.0f, 1920.0f});
  // One button on the tray serves all the cells, and the handler gets no index. The art is made
  // before the cells, so it lies beneath them.
  engine::Image& trayArt = W::Picture(tray, "Tray", "grant_tray", {0.0f, 144.0f}, {1040.0f, 860.0f});
  trayArt.SetRaycastTarget(true);
  trayArt.gameObject().AddComponent<engine::Button>().onClick.AddListener([&screen] { screen.OnPressViewCardButton(); });
  engine::GameObject& markers = W::Node(group, "GridNew", {0.0f, 0.0f}, {1080.0f, 1920.0f});
  for (int i = 0; i < OpenPackCardScreen::kGridCells; ++i) {
    // Cell 10 is in column 10 % 8 = 2 and row 10 / 8 = 1, which puts it at x -427 + 244 = -183 and
    // y 460 - 158 = 302; its marker sits 70 higher, at 372. Cells and markers share this index, so
    // both must be made in the same order.
    const engine::Vector2 at{kFirstColumnX + kColumnPitch * static_cast<float>(i % 8),
                             kFirstRowY - kRowPitch * static_cast<float>(i / 8)};
    CollectionWidgets::Card(tray, "Cell" + std::to_string(i), at, kCellWidth).gameObject().SetActive(false);
    NewMarker(markers, "New" + std::to_string(i), {at.x, at.y + 70.0f}, 18.0f);
  }
  screen.m_MultiOpenAllCardGrp = &tray;
  screen.m_MultiOpenNewCardGrp = &markers;
  screen.m_MultiOpenViewBlocker = &W::Node(tray, "ViewBlocker", {0.0f, 0.0f}, {10.0f, 10.0f});
  // Reference points: the top-left, the right edge and the bottom of the tap bands, placed so that the bands of
  // the tap rule fall on the evenly spaced cards.
  const float width = kColumnPitch * 8.0f, height = kRowPitch / 0.24f;
  // The width is 8 * 122 = 976 and the height 158 / 0.24, about 658, so a column is one eighth of
  // the width and a row 0.24 of the height. The left edge comes to about -434 and the top to about
  // 493. The bottom point lands near -165, close to the centre of the fifth row at -172, and so is
  // not the lower edge of the grid.
  const float left = kFirstColumnX - 0.0075f * width, top = kFirstRowY + 0.05f * height;
  // The points are children of the tray like the cells, so they share one coordinate space and
  // keep their distances if the tray moves.
  screen.m_TestPos = W::Node(tray, "TopLeft", {left, top}, {0.0f, 0.0f}).GetComponent<engine::RectTransform>();
  screen.m_TestPos2 = W::Node(tray, "Right", {left + width, top}, {0.0f, 0.0f}).GetComponent<engine::RectTransform>();
  screen.m_TestPosBtm = W::Node(tray, "Bottom", {left, top - height}, {0.0f, 0.0f}).GetComponent<engine::RectTransform>();
  tray.SetActive(false);
  markers.SetActive(false);

  engine::GameObject& typeLine = W::Node(group, "CardTypeLine", {0.0f, -300.0f}, {980.0f, 64.0f});
  // The -300 repeats the y of the node above; the two have to change together, or the clip would
  // carry the line to another place.
  screen.m_CardTypeTextEnterAnim = &EnterClip(typeLine, -300.0f);
  screen.m_CardTypeText = &W::Label(typeLine, "CardType", "", 44, W::kGold, {0.0f, 0.0f}, {980.0f, 64.0f});
  screen.m_FoilTextAnim = &FoilTextClips(screen.m_CardTypeText->gameObject());

  engine::GameObject& fame = W::Node(group, "Fame", {0.0f, -470.0f}, {900.0f, 200.0f});
  W::Picture(fame, "Icon", "icon_fame", {-250.0f, 40.0f}, {80.0f, 80.0f});
  screen.m_FameTotalText = &W::Label(fame, "Total", "0", 60, W::kCream, {-40.0f, 40.0f}, {340.0f, 80.0f});
  screen.m_FameTotalDoubleText = &W::Label(fame, "Double", "0", 44, W::kGold, {250.0f, 40.0f}, {300.0f, 70.0f});
  W::Label(fame, "Times", "x2", 36, CollectionWidgets::kMist, {110.0f, 40.0f}, {80.0f, 60.0f});

  engine::GameObject& doubleGroup = W::Node(group, "DoubleFame", {0.0f, -660.0f}, {520.0f, 120.0f});
  W::KitButton(doubleGroup, "Button", "Double fame", kit::ButtonStyle::Gem, {0.0f, 0.0f}, {500.0f, 110.0f},
                [&screen] { screen.OnPressWatchAd(); });
  // The disabled twin has the same place and size as the live button and no handler. Being made
  // later it covers the live one when it is switched on.
  screen.m_CannotWatchAdBtnGrp =
      &W::KitButton(doubleGroup, "Disabled", "Double fame", kit::ButtonStyle::Disabled, {0.0f, 0.0f}, {500.0f, 110.0f},
                     nullptr)
           .gameObject();
  screen.m_CannotWatchAdBtnGrp->SetActive(false);
  screen.m_WatchAdLoadingBtnGrp = &W::Blocker(doubleGroup, "Waiting", 0.35f);
  screen.m_WatchAdGrp = &doubleGroup;
  doubleGroup.SetActive(false);

  // The tap hint belongs to the closed pack and goes with it.
  screen.m_TapImage = &W::Label(pack, "TapHint", Localize("Tap to open"), 40, W::kWhite, {0.0f, -410.0f},
                                {700.0f, 60.0f})
                           .gameObject();
  screen.m_TapToContinueText = &W::Label(group, "Continue", Localize("Tap to continue"), 32, CollectionWidgets::kMist,
                                         {0.0f, -860.0f}, {700.0f, 50.0f})
                                    .gameObject();
  screen.m_SkipAllBtn = &W::KitButton(group, "SkipAll", "Skip", kit::ButtonStyle::Secondary, {400.0f, -860.0f},
                                       {200.0f, 90.0f}, [&screen] { screen.OnPressSkipAllButton(); })
                             .gameObject();

  // The detail view of one card of the grid, with arrows to its neighbours.
  engine::GameObject& view = W::Blocker(root, "View", 0.85f);
  view.AddComponent<engine::Button>().onClick.AddListener([&view] { view.SetActive(false); });
  screen.m_ViewCard = &CollectionWidgets::Card(view, "Card", {0.0f, 80.0f}, 560.0f);
  screen.m_ViewCardTypeText = &W::Label(view, "Type", "", 42, W::kGold, {0.0f, -440.0f}, {980.0f, 64.0f});
  engine::GameObject& arrows = W::Layer(root, "ViewArrows");
  // Both arrows call the same handler and differ only in the flag: true from the left one, false
  // from the right one.
  CollectionWidgets::IconAt(arrows, "Previous", "left", kit::ButtonStyle::Secondary, {-440.0f, 80.0f}, {110.0f, 110.0f},
                [&screen] { screen.OnPressViewNextCard(true); });
  CollectionWidgets::IconAt(arrows, "Next", "right", kit::ButtonStyle::Secondary, {440.0f, 80.0f}, {110.0f, 110.0f},
                [&screen] { screen.OnPressViewNextCard(false); });
  screen.m_ViewCardScreenGroup = &view;
  screen.m_ViewCardArrowGroup = &arrows;
  // The fade takes in the dark layer, the card and its text; the arrows are on a layer of their
  // own and do not fade with them.
  screen.m_ViewCardAnim = &CollectionWidgets::FadeClip(view, "ViewCardShow", 0.0f, 1.0f, 0.2f);
  // Hidden last, once every pointer is set. The root is left on, so showing the screen takes only
  // switching these groups.
  view.SetActive(false);
  arrows.SetActive(false);
  group.SetActive(false);
  return screen;
}
