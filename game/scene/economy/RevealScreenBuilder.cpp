/*
 * Lays out the whole pack opening as scene objects, clips and animators, and stores pointers to
 * them in a CardOpeningSequence. The canvas holds four groups from back to front: the blocker, the
 * stage with pack and cards, the swipe hints and the result UI. Clip tracks find child objects by
 * name, so renaming a node here cuts it off from its track. The lists of cards, animations and
 * stars are filled in step, so one index means the same card in each. The four groups start
 * switched off, while the sequence sits on the canvas root, which stays on.
 */
#include "game/scene/economy/RevealScreenBuilder.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Animator.h"
#include "engine/ui/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/CardOpeningSequence.h"
#include "game/cards/CardOpeningVFX.h"
#include "game/cards/CardUI.h"
#include "game/core/Localize.h"
#include "game/scene/economy/EconomyWidgets.h"
#include "game/scene/gallery/GalleryCardBuilder.h"

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;
using W = EconomyWidgets;

constexpr float kCardW = GalleryCardBuilder::kCardWidth;
constexpr float kCardH = GalleryCardBuilder::kCardHeight;
// Scale of a card in the stack. The flipping card ends its turn at this same scale, so the stack
// can take its place without a visible jump.
constexpr float kStackScale = 1.22f;
constexpr float kPackW = 560.0f, kPackH = 840.0f;
constexpr float kTearFraction = 0.18f;  // the strip above the tear line
// Height of the tear line above the pack's centre: 420 - 840 * 0.18 = 268.8. The fill amounts, the
// trail, the burst and the hand all derive from the same fraction, so changing it moves them
// together.
constexpr float kTearY = kPackH * 0.5f - kPackH * kTearFraction;
constexpr float kStageY = 90.0f;

void Scale(engine::GameObject& object, float s) {
  object.GetComponent<engine::RectTransform>()->SetLocalScale({s, s, 1.0f});
}

// An animator whose states each play one clip, scrubbed by hand (speed 0) or run by triggers.
engine::Animator& AddAnimator(engine::GameObject& object, std::vector<AnimationClip> clips,
                              std::vector<engine::AnimatorTransition> transitions = {}) {
  auto controller = std::make_shared<engine::AnimatorController>();
  for (AnimationClip& clip : clips) {
    engine::AnimatorState state;
    // The name has to be copied before the next line moves the clip away. Transitions refer to
    // states by this name.
    state.name = clip.name;
    state.clip = std::make_shared<const AnimationClip>(std::move(clip));
    controller->states.push_back(std::move(state));
  }
  controller->transitions = std::move(transitions);
  auto& animator = object.AddComponent<engine::Animator>();
  animator.SetController(controller);
  return animator;
}

// A card face inside a wrapper that sits at its parent's centre: the wrapper moves (slide, pop), the face is
// shown and hidden.
CardUI& CardSlot(engine::GameObject& parent, const std::string& name, engine::Vector2 centre, float scale,
                 engine::GameObject** wrapperOut) {
  // The wrapper has the card's full size and is scaled as a whole, so the face is built at its
  // native size whatever the scale.
  engine::GameObject& wrapper = W::Node(parent, name, centre, {kCardW, kCardH});
  Scale(wrapper, scale);
  // Callers that do not animate single cards pass null, as BuildMultiGrid does.
  if (wrapperOut != nullptr) *wrapperOut = &wrapper;
  return GalleryCardBuilder::Build(wrapper, "Face");
}

// Builds the pack from one picture used twice at the same size and place. The lower image is
// filled to 0.82 from one end and the upper to 0.18 from the other, so together they look like a
// whole pack until the clip pulls them apart.
void BuildPack(CardOpeningSequence& seq, engine::GameObject& stage, CardOpeningVFX& vfx) {
  engine::GameObject& pack = W::Node(stage, "Pack", {0.0f, kStageY - 20.0f}, {kPackW, kPackH});
  engine::Image& bottom = W::Picture(pack, "Bottom", "pack_0", {0, 0}, {kPackW, kPackH});
  bottom.SetType(engine::ImageType::Filled);
  bottom.SetFillMethod(engine::FillMethod::Vertical);
  bottom.SetFillOrigin(0);
  bottom.SetFillAmount(1.0f - kTearFraction);
  engine::Image& top = W::Picture(pack, "Top", "pack_0", {0, 0}, {kPackW, kPackH});
  top.SetType(engine::ImageType::Filled);
  top.SetFillMethod(engine::FillMethod::Vertical);
  top.SetFillOrigin(1);
  top.SetFillAmount(kTearFraction);
  // Both halves go into the list, because a change of pack art has to reach the two images alike
  // or the halves no longer match.
  seq.m_CardPackImageList = {&bottom, &top};
  // The first quarter is the tear: the strip slides 60 to the right, rises 18 and tilts. After
  // that it flies off, while the lower part dips by 10 and then drops away. Both stay opaque until
  // 0.6, so the fade falls in the exit and not in the tear.
  AnimationClip open("PackOpenAnim", 1.0f, engine::WrapMode::ClampForever);
  open.Track("Top", AnimatedProperty::AnchoredX, AnimationCurve{{0.0f, 0.0f}, {0.25f, 60.0f}, {1.0f, 380.0f}});
  open.Track("Top", AnimatedProperty::AnchoredY, AnimationCurve{{0.0f, 0.0f}, {0.25f, 18.0f}, {1.0f, 1100.0f}});
  open.Track("Top", AnimatedProperty::RotationZ, AnimationCurve{{0.0f, 0.0f}, {0.25f, -9.0f}, {1.0f, -70.0f}});
  open.Track("Top", AnimatedProperty::Alpha, AnimationCurve{{0.0f, 1.0f}, {0.6f, 1.0f}, {1.0f, 0.0f}});
  open.Track("Bottom", AnimatedProperty::AnchoredY, AnimationCurve{{0.0f, 0.0f}, {0.3f, -10.0f}, {0.85f, -1500.0f}});
  open.Track("Bottom", AnimatedProperty::RotationZ, AnimationCurve{{0.0f, 0.0f}, {0.3f, 0.0f}, {0.85f, 6.0f}});
  open.Track("Bottom", AnimatedProperty::Alpha, AnimationCurve{{0.0f, 1.0f}, {0.6f, 1.0f}, {0.85f, 0.0f}});
  seq.m_CardPackAnimator = &AddAnimator(pack, {std::move(open)});

  // The tear line: the trail sparkle runs from its left end to its right end as the finger tears.
  engine::GameObject& trailStart = W::Node(pack, "TrailStart", {-kPackW * 0.48f, kTearY}, {10, 10});
  engine::GameObject& trailEnd = W::Node(pack, "TrailEnd", {kPackW * 0.48f, kTearY}, {10, 10});
  // A spot 2000 above the pack's centre, where the trail can be put when it should be out of
  // sight.
  engine::GameObject& trailHide = W::Node(pack, "TrailHide", {0.0f, 2000.0f}, {10, 10});
  engine::Image& trail = W::Picture(pack, "Trail", "reveal_trail", {-kPackW * 0.48f, kTearY}, {170, 170});
  engine::Image& burst = W::Picture(stage, "Explosion", "reveal_burst", {0.0f, kStageY + kTearY}, {1100, 1100});
  // The burst grows from 330 to 1650 wide and reaches alpha 0 on its last key, so it has faded out
  // completely when the clip ends.
  AnimationClip pop("Burst", 0.7f);
  pop.Track("", AnimatedProperty::ScaleX, AnimationCurve{{0.0f, 0.3f}, {0.7f, 1.5f}});
  pop.Track("", AnimatedProperty::ScaleY, AnimationCurve{{0.0f, 0.3f}, {0.7f, 1.5f}});
  pop.Track("", AnimatedProperty::Alpha, AnimationCurve{{0.0f, 1.0f}, {0.7f, 0.0f}});
  auto& burstAnim = burst.gameObject().AddComponent<engine::Animation>();
  burstAnim.AddClip(std::move(pop));
  burstAnim.SetDefaultClip("Burst");
  vfx.m_OpenPackTrailVFX = &trail.gameObject();
  vfx.m_ExplosionVFX = &burst.gameObject();
  vfx.m_TrailStartPos = trailStart.GetComponent<engine::RectTransform>();
  vfx.m_TrailEndPos = trailEnd.GetComponent<engine::RectTransform>();
  vfx.m_TrailHidePos = trailHide.GetComponent<engine::RectTransform>();

  // The hand pinches the top corner and drags along the tear line, then lets go.
  engine::GameObject& hand = W::Node(stage, "Hand", {-300.0f, kStageY + kTearY + 120.0f}, {300, 300});
  hand.AddComponent<engine::Image>().SetSprite("reveal_hand");
  // The hand lies over the pack, so it must not catch the touches meant for what is under it.
  hand.GetComponent<engine::Image>()->SetRaycastTarget(false);
  // The hand reaches the right side at 0.25, the moment the strip's tear phase ends in
  // PackOpenAnim, so the two clips have to be kept in step. It is a child of the stage and not of
  // the pack, which is why its heights add kStageY: the first is 90 + 268.8 + 110 = 468.8.
  AnimationClip handClip("HandOpenPackAnim", 1.0f, engine::WrapMode::ClampForever);
  handClip.Track("", AnimatedProperty::AnchoredX, AnimationCurve{{0.0f, -250.0f}, {0.25f, 290.0f}, {0.5f, 420.0f}});
  handClip.Track("", AnimatedProperty::AnchoredY,
                 AnimationCurve{{0.0f, kStageY + kTearY + 110.0f}, {0.25f, kStageY + kTearY + 140.0f},
                                {0.5f, kStageY + kTearY + 420.0f}});
  handClip.Track("", AnimatedProperty::RotationZ, AnimationCurve{{0.0f, 20.0f}, {0.25f, -10.0f}});
  handClip.Track("", AnimatedProperty::Alpha, AnimationCurve{{0.0f, 1.0f}, {0.27f, 1.0f}, {0.42f, 0.0f}});
  seq.m_HandAnimator = &AddAnimator(hand, {std::move(handClip)});
}

// Builds the cards node with the stack, the single flipping card drawn over it, and a pivot. Two
// animators share the work: the one on the cards node turns the flipping card and switches the
// stack on, the one on the stack makes it bounce for a new card.
void BuildStack(CardOpeningSequence& seq, engine::GameObject& stage, CardOpeningVFX& vfx) {
  engine::GameObject& cards = W::Node(stage, "Cards", {0.0f, kStageY}, {kCardW * kStackScale, kCardH * kStackScale});
  engine::GameObject& stack = W::Layer(cards, "Stack");
  // Created before the cards, so that it is drawn behind them.
  engine::Image& newBurst = W::Picture(stack, "NewCardBurst", "reveal_burst", {0, 0}, {1250, 1250});
  AnimationClip pop("Burst", 0.9f);
  pop.Track("", AnimatedProperty::ScaleX, AnimationCurve{{0.0f, 0.4f}, {0.9f, 1.3f}});
  pop.Track("", AnimatedProperty::ScaleY, AnimationCurve{{0.0f, 0.4f}, {0.9f, 1.3f}});
  pop.Track("", AnimatedProperty::Alpha, AnimationCurve{{0.0f, 1.0f}, {0.9f, 0.0f}});
  auto& burstAnim = newBurst.gameObject().AddComponent<engine::Animation>();
  burstAnim.AddClip(std::move(pop));
  burstAnim.SetDefaultClip("Burst");
  vfx.m_NewCardExplosionVFX = &newBurst.gameObject();

  // Built bottom card first, so the current card (display index 0) is drawn on top.
  seq.m_CardList.assign(CardOpeningSequence::kPackCardCount, nullptr);
  seq.m_CardAnimList.assign(CardOpeningSequence::kPackCardCount, nullptr);
  for (int i = CardOpeningSequence::kPackCardCount - 1; i >= 0; --i) {
    engine::GameObject* wrapper = nullptr;
    CardUI& face = CardSlot(stack, "Card" + std::to_string(i), {0, 0}, kStackScale, &wrapper);
    // The cards under the top one peek out slightly turned, like a real hand of cards.
    face.gameObject().GetComponent<engine::RectTransform>()->SetLocalEulerAngles({0, 0, i == 0 ? 0.0f : (i % 2 ? 2.5f : -2.5f)});
    // The slide moves and turns the wrapper, while the tilt above sits on the face. Were both on
    // the wrapper, the clip's first rotation key of 0 would wipe out the tilt.
    AnimationClip exit("OpenCardSlideExit", 0.45f);
    exit.Track("", AnimatedProperty::AnchoredX, AnimationCurve{{0.0f, 0.0f}, {0.45f, -1400.0f}});
    exit.Track("", AnimatedProperty::AnchoredY, AnimationCurve{{0.0f, 0.0f}, {0.45f, 120.0f}});
    exit.Track("", AnimatedProperty::RotationZ, AnimationCurve{{0.0f, 0.0f}, {0.45f, 24.0f}});
    auto& anim = wrapper->AddComponent<engine::Animation>();
    anim.AddClip(std::move(exit));
    seq.m_CardList[static_cast<size_t>(i)] = &face;
    seq.m_CardAnimList[static_cast<size_t>(i)] = &anim;
  }

  // "NEW!" over the top card, with two stars.
  engine::GameObject& marker = W::Node(stack, "NewCardMarker", {0.0f, kCardH * kStackScale * 0.5f + 10.0f}, {300, 130});
  W::Picture(marker, "Badge", "reveal_new_badge", {0, 0}, {300, 130});
  W::Label(marker, "Text", Localize("NEW!"), 50, W::kWhite, {0, 8}, {260, 80});
  W::Picture(marker, "StarL", "reveal_star", {-190, -10}, {110, 110});
  W::Picture(marker, "StarR", "reveal_star", {190, -10}, {110, 110});
  seq.m_NewCardStarUI = &marker;
  // The animator sits on the stack, so cards and marker swell together by 12 percent and return to
  // normal size.
  AnimationClip bounce("NewCard", 0.5f);
  bounce.Track("", AnimatedProperty::ScaleX, AnimationCurve{{0.0f, 1.0f}, {0.15f, 1.12f}, {0.5f, 1.0f}});
  bounce.Track("", AnimatedProperty::ScaleY, AnimationCurve{{0.0f, 1.0f}, {0.15f, 1.12f}, {0.5f, 1.0f}});
  AnimationClip idle("Idle", 0.1f);
  // The trigger leads out of Idle, so NewCard needs the way back below before the bounce can run
  // again for a later card.
  engine::AnimatorTransition toNew{"Idle", "NewCard", CardOpeningSequence::kNewCardTrigger, false, 1.0f};
  engine::AnimatorTransition back{"NewCard", "Idle", "", true, 1.0f};
  seq.m_CardGrpAnimator = &AddAnimator(stack, {std::move(idle), std::move(bounce)}, {toNew, back});

  // The card that rises from the pack face down and turns over; the stack appears under it as it lands.
  engine::GameObject& flip = W::Node(cards, "FlipCard", {0, 0}, {kCardW, kCardH});
  Scale(flip, kStackScale);
  seq.m_FlipCardUI = &GalleryCardBuilder::Build(flip, "Face");
  // Created after the face and so drawn over it: the card starts face down until the clip switches
  // this picture off.
  W::Picture(flip, "Back", CardUI::kCardBackSprite, {0, 0}, {kCardW, kCardH});
  seq.m_CardUI = &flip;
  engine::GameObject& pivot = W::Node(cards, "FlipPivot", {0, 0}, {kCardW, kCardH});
  Scale(pivot, kStackScale);
  seq.m_CardUIPivot = pivot.GetComponent<engine::RectTransform>();

  // The turn is faked with width alone. ScaleX shrinks to 0.02 at 0.55 while ScaleY stays between
  // 1.35 and 1.4, and the back is switched off at that same moment, when the card is only a thin
  // line. Moving one of these keys means moving the other, or the swap becomes visible.
  AnimationClip turn("CardOpenFlip", 1.0f, engine::WrapMode::ClampForever);
  // Constant interpolation makes this a plain switch: the stack is off until 0.98 and then on,
  // when the flipping card has almost come to rest on the same spot at nearly the same size.
  turn.Track("Stack", AnimatedProperty::Active, AnimationCurve({{0.0f, 0.0f}, {0.98f, 1.0f}}, AnimationCurve::Interpolation::Constant));
  turn.Track("FlipCard", AnimatedProperty::AnchoredY, AnimationCurve{{0.0f, -360.0f}, {0.35f, 40.0f}, {1.0f, 0.0f}});
  turn.Track("FlipCard", AnimatedProperty::ScaleX,
             AnimationCurve{{0.0f, 0.55f}, {0.35f, 1.35f}, {0.55f, 0.02f}, {0.75f, 1.4f}, {1.0f, kStackScale}});
  turn.Track("FlipCard", AnimatedProperty::ScaleY, AnimationCurve{{0.0f, 0.55f}, {0.35f, 1.35f}, {0.75f, 1.4f}, {1.0f, kStackScale}});
  turn.Track("FlipCard/Back", AnimatedProperty::Active,
             AnimationCurve({{0.0f, 1.0f}, {0.55f, 0.0f}}, AnimationCurve::Interpolation::Constant));
  seq.m_CardAnimator = &AddAnimator(cards, {std::move(turn)});
}

// Lays out the cards of one pack in rows of four and three, each with a pop-in clip and a star.
// With w as the column step, cards 0 to 3 run from -1.5w to 1.5w and cards 4 to 6 stand at -w, 0
// and w. The centring is written for seven cards; another pack size would push the second row off
// centre.
void BuildSpread(CardOpeningSequence& seq, engine::GameObject& ui) {
  engine::GameObject& spread = W::Layer(ui, "FinalSpread");
  W::Label(spread, "Title", Localize("Pack Opened!"), 76, W::kGold, {0.0f, 760.0f}, {1000, 110});
  constexpr float kScale = 0.43f;
  const float w = kCardW * kScale + 26.0f, h = kCardH * kScale + 40.0f;
  for (int i = 0; i < CardOpeningSequence::kPackCardCount; ++i) {
    const bool topRow = i < 4;
    const int column = topRow ? i : i - 4;
    const float x = topRow ? (static_cast<float>(column) - 1.5f) * w : (static_cast<float>(column) - 1.0f) * w;
    const float y = topRow ? 330.0f : 330.0f - h;
    engine::GameObject* wrapper = nullptr;
    CardUI& face = CardSlot(spread, "Card" + std::to_string(i), {x, y}, kScale, &wrapper);
    // The clip overwrites the wrapper's scale, so it has to end on kScale and not on 1. On the way
    // it overshoots to 0.43 * 1.12 = 0.4816.
    AnimationClip in(CardOpeningSequence::kSpreadCardClip, 0.3f);
    in.Track("", AnimatedProperty::ScaleX, AnimationCurve{{0.0f, 0.1f}, {0.2f, kScale * 1.12f}, {0.3f, kScale}});
    in.Track("", AnimatedProperty::ScaleY, AnimationCurve{{0.0f, 0.1f}, {0.2f, kScale * 1.12f}, {0.3f, kScale}});
    in.Track("", AnimatedProperty::Alpha, AnimationCurve{{0.0f, 0.0f}, {0.15f, 1.0f}});
    auto& anim = wrapper->AddComponent<engine::Animation>();
    anim.AddClip(std::move(in));
    // The wrapper has no image of its own; the group lets the alpha track fade the card as a
    // whole.
    wrapper->AddComponent<engine::CanvasGroup>();
    seq.m_FinalRevealCardList.push_back(&face);
    seq.m_FinalRevealCardAnimList.push_back(&anim);
    // The star is a sibling of the card and not its child, so the pop-in does not scale it. Its
    // offset is measured in the scaled card size, which puts it near the upper right corner.
    engine::Image& star = W::Picture(spread, "Star" + std::to_string(i), "reveal_star",
                                     {x + kCardW * kScale * 0.42f, y + kCardH * kScale * 0.45f}, {96, 96});
    seq.m_FinalRevealNewCardStarList.push_back(&star.gameObject());
  }
  seq.m_FinalRevealAllCardGrp = &spread;
}

// Builds the fame ribbon, with the text shifted 40 to the right to leave room for the icon. It
// hangs under the UI group and not under the spread, so it can be shown without the spread.
void BuildFameTotal(CardOpeningSequence& seq, engine::GameObject& ui) {
  engine::GameObject& fame = W::Node(ui, "FameTotal", {0.0f, -470.0f}, {760, 170});
  W::Picture(fame, "Ribbon", "econ_ribbon", {0, 0}, {760, 166});
  W::Picture(fame, "Icon", "icon_fame", {-250.0f, 14.0f}, {92, 92});
  seq.m_TotalEarningText = &W::Label(fame, "Text", "", 60, W::kWhite, {40.0f, 16.0f}, {520, 100});
  seq.m_FinalRevealTotalFameGrp = &fame;
}

// Lays out the cards of a multi-pack seven to a row. Card 9, for example, falls in row 1, column
// 2, and so stands at x = -w, y = 560 - h. The 3 subtracted from the column centres seven columns
// and has to change along with kColumns.
void BuildMultiGrid(CardOpeningSequence& seq, engine::GameObject& ui) {
  engine::GameObject& grid = W::Layer(ui, "MultiGrid");
  W::Label(grid, "Title", Localize("5 Packs Opened!"), 72, W::kGold, {0.0f, 800.0f}, {1000, 110});
  constexpr int kColumns = 7;
  constexpr float kScale = 0.262f;
  const float w = kCardW * kScale + 10.0f, h = kCardH * kScale + 14.0f;
  for (int i = 0; i < CardOpeningSequence::kMultiCardCount; ++i) {
    const int row = i / kColumns, column = i % kColumns;
    const engine::Vector2 at{(static_cast<float>(column) - 3.0f) * w, 560.0f - static_cast<float>(row) * h};
    // No wrapper is asked for, since these cards do not move singly: the one GridIn clip fades the
    // whole grid through its canvas group.
    CardUI& face = CardSlot(grid, "Card" + std::to_string(i), at, kScale, nullptr);
    seq.m_MultiCardList.push_back(&face);
    engine::Image& star = W::Picture(grid, "Star" + std::to_string(i), "reveal_star",
                                     {at.x + kCardW * kScale * 0.38f, at.y + kCardH * kScale * 0.42f}, {56, 56});
    seq.m_MultiNewCardStarList.push_back(&star.gameObject());
  }
  AnimationClip in("GridIn", 0.3f);
  in.Track("", AnimatedProperty::Alpha, AnimationCurve{{0.0f, 0.0f}, {0.3f, 1.0f}});
  grid.AddComponent<engine::CanvasGroup>();
  auto& anim = grid.AddComponent<engine::Animation>();
  anim.AddClip(std::move(in));
  anim.SetDefaultClip("GridIn", false);
  seq.m_MultiCardGrp = &grid;
  seq.m_MultiCardGrpAnim = &anim;
}

// Puts both buttons under one node, so a single pointer is enough to show or hide them together.
void BuildButtons(CardOpeningSequence& seq, engine::GameObject& ui) {
  engine::GameObject& buttons = W::Node(ui, "Continue", {0.0f, -720.0f}, {1000, 170});
  W::KitButton(buttons, "TakeButton", "Take", kit::ButtonStyle::Primary, {-230.0f, 0.0f}, {420, 140},
               [&seq] { seq.OnPressFinishGetCard(); });
  W::KitButton(buttons, "TradeButton", "Trade", kit::ButtonStyle::Secondary, {230.0f, 0.0f}, {420, 140},
               [&seq] { seq.OnPressTradeCard(); });
  seq.m_TapToContinueGrp = &buttons;
}

void BuildHints(CardOpeningSequence& seq, engine::GameObject& hints) {
  engine::GameObject& down = W::Node(hints, "SwipeDown", {0.0f, -560.0f}, {900, 200});
  W::Label(down, "Text", Localize("Swipe down to open the pack"), 52, W::kWhite, {0.0f, 40.0f}, {900, 80});
  W::Label(down, "Arrow", "v  v  v", 48, W::kGold, {0.0f, -30.0f}, {400, 70});
  // Only the arrow moves, between -20 and -50. The first and last keys are equal, so the loop
  // restarts without a jump.
  AnimationClip nudge("Nudge", 1.0f, engine::WrapMode::Loop);
  nudge.Track("Arrow", AnimatedProperty::AnchoredY, AnimationCurve{{0.0f, -20.0f}, {0.5f, -50.0f}, {1.0f, -20.0f}});
  auto& downAnim = down.AddComponent<engine::Animation>();
  downAnim.AddClip(std::move(nudge));
  downAnim.SetDefaultClip("Nudge");
  seq.m_SwipeDownToOpenPackText = &down;
  engine::GameObject& left = W::Node(hints, "SwipeLeft", {0.0f, -640.0f}, {900, 120});
  W::Label(left, "Text", Localize("Swipe left for the next card"), 50, W::kWhite, {0, 0}, {900, 90});
  seq.m_SwipeLeftToNextCardText = &left;
}

}  // namespace

CardOpeningSequence& BuildRevealScreen(engine::World& world) {
  engine::Canvas& canvas = engine::Canvas::Create(world, "RevealCanvas");
  canvas.SetSortingOrder(50);
  engine::GameObject& root = canvas.gameObject();
  auto& seq = root.AddComponent<CardOpeningSequence>();
  auto& vfx = root.AddComponent<CardOpeningVFX>();
  seq.m_CardOpeningVFX = &vfx;

  engine::GameObject& blocker = W::Layer(root, "Blocker");
  auto& backdrop = blocker.AddComponent<engine::Image>();
  backdrop.SetSprite("reveal_backdrop");
  seq.m_OpenCardPackWorldBlocker = &blocker;

  engine::GameObject& stage = W::Layer(root, "Stage");
  engine::Image& glow = W::Picture(stage, "Glow", "reveal_glow", {0.0f, kStageY}, {1500, 1500});
  // With alpha 0 the glow stays unseen even when the stage is on, until its colour is changed.
  glow.SetColor({1.0f, 0.86f, 0.45f, 0.0f});
  seq.m_GlowImage = &glow;
  // Later children are drawn over earlier ones, so the glow lies at the back, the cards over it
  // and the pack over the cards. Swapping the next two calls would put the cards in front of the
  // unopened pack.
  BuildStack(seq, stage, vfx);
  BuildPack(seq, stage, vfx);
  seq.m_OpenCardPack3dGrp = &stage;

  engine::GameObject& hints = W::Layer(root, "Hints");
  BuildHints(seq, hints);
  seq.m_OpenCardPackWorldUIGrp = &hints;

  engine::GameObject& ui = W::Layer(root, "UI");
  BuildSpread(seq, ui);
  BuildMultiGrid(seq, ui);
  BuildFameTotal(seq, ui);
  BuildButtons(seq, ui);
  seq.m_OpenCardPackUIGrp = &ui;

  for (engine::GameObject* group : {&blocker, &stage, &hints, &ui}) group->SetActive(false);
  // The grid is also switched off by itself because it shares the UI group with the spread;
  // otherwise turning the group on would show both layouts at once.
  seq.m_MultiCardGrp->SetActive(false);
  return seq;
}
