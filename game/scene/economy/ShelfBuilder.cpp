/*
 * Builds the shop floor around one ShopGameMode component: ten packs on three shelves, the buy
 * panel, the earning banner, the five-pack question, the tap ring and the camera. Each part has a
 * function that places its objects and stores the pointers in the component, and the buttons do
 * nothing but call it back. The per-pack lists are filled in the order of pack type, so one number
 * picks the price, the animation and the camera target of the same pack. The order of the calls
 * matters, since the banner looks up the buy panel.
 */
#include "game/scene/economy/ShelfBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Transform.h"
#include "game/cards/GameCameraMovement.h"
#include "game/cards/ShopCameraView.h"
#include "game/core/GameInstance.h"
#include "game/core/Localize.h"
#include "game/economy/ShopGameMode.h"
#include "game/scene/economy/EconomyWidgets.h"

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;
using W = EconomyWidgets;

// Coin price of one pack by pack type, the cheapest first.
const BigNumberValue kPackPrices[] = {
    {ENumberNotation::None, 5.0f},  {ENumberNotation::None, 25.0f}, {ENumberNotation::None, 100.0f},
    {ENumberNotation::None, 500.0f}, {ENumberNotation::K, 2.5f},    {ENumberNotation::K, 12.0f},
    {ENumberNotation::K, 60.0f},     {ENumberNotation::K, 300.0f},  {ENumberNotation::M, 1.5f},
    {ENumberNotation::M, 7.5f},
};
// Must stay equal to the number of prices above, since BuildPacks reads one for each pack. A new
// pack type also needs its shelf in kShelfOf and a pack_ sprite with its number.
constexpr int kPackCount = 10;
// Which shelf each pack type stands on and where: four on the top shelf, three on each of the others.
constexpr int kShelfOf[kPackCount] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2};
constexpr float kShelfTop[] = {430.0f, 730.0f, 1030.0f};  // from the top of the canvas, as the room draws them
constexpr float kPackW = 170.0f, kPackH = 255.0f;
constexpr float kCanvasH = 1920.0f;

// Returns the x of a pack so that its shelf's row is centred on 0. It finds the first pack on the
// same shelf, counts the row and picks the spacing from that count. Pack 0 gives (0 - 1.5) * 225 =
// -337.5, and pack 9, third in a row of three, gives (2 - 1) * 285 = 285. The packs of one shelf
// must be neighbours in kShelfOf, or the places come out wrong.
float ShelfX(int pack) {
  int first = 0;
  while (kShelfOf[first] != kShelfOf[pack]) ++first;
  int count = 0;
  for (int i = 0; i < kPackCount; ++i) count += kShelfOf[i] == kShelfOf[pack] ? 1 : 0;
  const float spacing = count == 4 ? 225.0f : 285.0f;
  return (static_cast<float>(pack - first) - static_cast<float>(count - 1) * 0.5f) * spacing;
}

// Adds the resting and the selected look of a pack. The glow swings between 1.08 and 1.12 and ends
// where it began, so it loops smoothly; the resting clip starts from that same 1.08 and settles at
// 1.0. The tracks need children named Outline and Pack, as BuildPacks makes them.
void AddSelectClips(engine::Animation& anim) {
  AnimationClip rest("SelectPackOutlineDefault", 0.15f);
  rest.Track("Outline", AnimatedProperty::Alpha, AnimationCurve{{0.0f, 0.0f}});
  rest.Track("Pack", AnimatedProperty::ScaleX, AnimationCurve{{0.0f, 1.08f}, {0.15f, 1.0f}});
  rest.Track("Pack", AnimatedProperty::ScaleY, AnimationCurve{{0.0f, 1.08f}, {0.15f, 1.0f}});
  AnimationClip glow("SelectPackOutlineGlow", 1.2f, engine::WrapMode::Loop);
  glow.Track("Outline", AnimatedProperty::Alpha, AnimationCurve{{0.0f, 0.55f}, {0.6f, 1.0f}, {1.2f, 0.55f}});
  glow.Track("Pack", AnimatedProperty::ScaleX, AnimationCurve{{0.0f, 1.08f}, {0.6f, 1.12f}, {1.2f, 1.08f}});
  glow.Track("Pack", AnimatedProperty::ScaleY, AnimationCurve{{0.0f, 1.08f}, {0.6f, 1.12f}, {1.2f, 1.08f}});
  anim.AddClip(std::move(rest));
  anim.AddClip(std::move(glow));
}

void BuildPacks(ShopGameMode& shop, engine::GameObject& shelves) {
  for (int i = 0; i < kPackCount; ++i) {
    // Turns a distance from the canvas top into a height above its centre: 960 - 430 - 50 = 480
    // for the top shelf, then 180 and -120.
    const float baseY = kCanvasH * 0.5f - kShelfTop[kShelfOf[i]] - 50.0f;  // the board's top surface
    // Half the pack's height lifts it onto the board and the 6 lets it sink in slightly; on the
    // top shelf that is 480 + 127.5 - 6 = 601.5.
    const engine::Vector2 centre{ShelfX(i), baseY + kPackH * 0.5f - 6.0f};
    engine::GameObject& slot = W::Node(shelves, "Pack" + std::to_string(i), centre, {kPackW + 40.0f, kPackH + 40.0f});
    engine::Image& outline = W::Picture(slot, "Outline", "econ_pack_outline", {0, 0}, {kPackW + 64.0f, kPackH + 70.0f});
    // Hidden through alpha and not by switching it off, because the select clips animate only the
    // alpha.
    outline.SetAlpha(0.0f);
    // The index is captured by value, since the loop variable is gone by the time the button is
    // pressed.
    W::PushButton(slot, "Pack", "pack_" + std::to_string(i), "", {0, 0}, {kPackW, kPackH},
                  [&shop, i] { shop.OnPressCardPack(i); });
    // The tag hangs below the pack. On the lowest shelf it ends at 1.5 - 163.5 - 30 = -192, and
    // the buy panel's upper edge is at -315 + 105 = -210.
    engine::GameObject& tag = W::Node(slot, "Tag", {0.0f, -kPackH * 0.5f - 36.0f}, {150, 60});
    W::Picture(tag, "Back", "econ_price_tag", {0, 0}, {150, 60});
    W::Label(tag, "Price", "$" + GameInstance::GetBigNumberValueString(kPackPrices[i], true), 28, W::kInk, {8, 2},
             {130, 50});
    auto& anim = slot.AddComponent<engine::Animation>();
    AddSelectClips(anim);
    shop.m_CardPackAnimList.push_back(&anim);
    shop.m_PackPriceList.push_back(kPackPrices[i]);
    // The camera pans to a pack by its place along the shelf, in camera units.
    engine::GameObject& view = shelves.world().CreateObject("ViewTarget" + std::to_string(i), &slot);
    // A pack at x = 285 gets a camera target at 285 / 600 = 0.475.
    view.AddComponent<engine::Transform>().SetLocalPosition({centre.x / 600.0f, 0.0f, 0.0f});
    shop.m_CardPackViewTargetList.push_back(view.GetComponent<engine::Transform>());
  }
}

void BuildBuyPanel(ShopGameMode& shop, engine::GameObject& hud) {
  // Between the lowest shelf and the livestream window, clear of the bottom bar.
  engine::GameObject& panel = W::Node(hud, "BuyPanel", {0.0f, -315.0f}, {1000, 210});
  W::Picture(panel, "Back", "econ_panel_dark", {0, 0}, {1000, 210});
  engine::GameObject* singleButton =
      &W::KitButton(panel, "BuyButton", "1 Pack", kit::ButtonStyle::Primary, {-235.0f, 14.0f}, {440, 136},
                    [&shop] { shop.OnPressBuyCardPack(); })
           .gameObject();
  engine::GameObject* multiButton =
      &W::KitButton(panel, "BuyMultiButton", "5 Packs", kit::ButtonStyle::Accent, {235.0f, 14.0f}, {440, 136},
                    [&shop] { shop.OnPressBuyMultiCardPack(); })
           .gameObject();
  for (engine::GameObject* button : {singleButton, multiButton})
    if (engine::GameObject* label = button->Find("Label")) {
      // Moves the caption into the upper half of the button to make room for the coin and price
      // below. The anchors come first: with both at the centre, the size delta is the label's size
      // itself.
      auto* rt = label->GetComponent<engine::RectTransform>();
      rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
      rt->SetSizeDelta({400.0f, 60.0f});
      rt->SetAnchoredPosition({0.0f, 30.0f});
    }
  W::Picture(*singleButton, "Coin", "icon_coin", {-70.0f, -34.0f}, {40, 40});
  W::Picture(*multiButton, "Coin", "icon_coin", {-70.0f, -34.0f}, {40, 40});
  shop.m_PriceText = &W::Label(*singleButton, "Price", "", 32, W::kWhite, {60.0f, -34.0f}, {200, 44},
                               engine::TextAnchor::MiddleLeft);
  shop.m_MultiPackPriceText = &W::Label(*multiButton, "Price", "", 32, W::kWhite, {60.0f, -34.0f}, {200, 44},
                                        engine::TextAnchor::MiddleLeft);
  // The field holds the whole panel, so both offers appear and vanish together.
  shop.m_BuyCardPackBtn = &panel;
}

// Needs BuildBuyPanel to have run on the same hud, because the second earning line is attached to
// the object it names BuyPanel.
void BuildEarningBanner(ShopGameMode& shop, engine::GameObject& hud) {
  // Under the counters, on the right: what the shop earns a minute.
  engine::GameObject& banner = W::Node(hud, "EarningBanner", {250.0f, 788.0f}, {540, 62});
  W::Picture(banner, "Back", "econ_counter_bar", {0, 0}, {540, 62});
  W::Picture(banner, "Icon", "icon_coin", {-235.0f, 0.0f}, {46, 46});
  shop.m_EarningPerMinuteText = &W::Label(banner, "Text", "", 30, W::kCream, {20.0f, 0.0f}, {460, 50});
  // The second earning line would sit under the buy buttons, where the livestream chat covers half of it; the
  // banner already says the same, so the line is kept (the shop still writes it) but not shown.
  shop.m_EarningPerMinuteText2 = &W::Label(*hud.Find("BuyPanel"), "Earning", "", 26, W::kCream, {0.0f, -80.0f},
                                           {900, 36}, engine::TextAnchor::MiddleCenter, false);
  shop.m_EarningPerMinuteText2->gameObject().SetActive(false);
}

void BuildMultiConfirm(ShopGameMode& shop, engine::GameObject& hud) {
  // No close action is passed to the modal; the Open and Cancel buttons below carry the answer to
  // the shop.
  W::Modal confirm = W::KitModal(hud, "MultiPackConfirm", "Open 5 packs?", {0.0f, 40.0f}, {880, 680}, {});
  engine::GameObject& modal = *confirm.root;
  engine::GameObject& panel = *confirm.panel;
  // The five packs form a fan: x runs from -240 to 240 in steps of 120 and the tilt from 12 to -12
  // degrees, with the middle one upright.
  for (int i = 0; i < 5; ++i) {
    engine::Image& pack =
        W::Picture(panel, "Pack" + std::to_string(i), "pack_0", {(static_cast<float>(i) - 2.0f) * 120.0f, 70.0f}, {120, 180});
    pack.gameObject().GetComponent<engine::RectTransform>()->SetLocalEulerAngles(
        {0, 0, (static_cast<float>(i) - 2.0f) * -6.0f});
    shop.m_MultiPackConfirmPackImages.push_back(&pack);
  }
  W::Label(panel, "Body", Localize("35 cards dealt at once."), 40, W::kInk, {0.0f, -80.0f}, {760, 70},
           engine::TextAnchor::MiddleCenter, false);
  W::KitButton(panel, "ConfirmButton", "Open", kit::ButtonStyle::Primary, {180.0f, -220.0f}, {340, 136},
               [&shop] { shop.OnPressBuyMultiCardPackConfirm(); });
  W::KitButton(panel, "CancelButton", "Cancel", kit::ButtonStyle::Danger, {-180.0f, -220.0f}, {340, 136},
               [&shop] { shop.OnPressCancelBuyMultiCardPack(); });
  modal.SetActive(false);
  shop.m_MultiCardPackBuyConfirmScreen = &modal;
}

void BuildTapRings(ShopGameMode& shop, engine::GameObject& hud) {
  engine::GameObject& group = hud.world().CreateObject("TapRings", &hud);
  auto& rt = group.AddComponent<engine::RectTransform>();
  rt.Stretch();
  // With the group's pivot and the ring's anchors both in the lower left corner, the ring's
  // anchored position is simply its distance from that corner. Changing only one of them would
  // shift the ring away from the tap.
  rt.SetPivot({0, 0});
  engine::GameObject& tap = hud.world().CreateObject("Tap", &group);
  auto& tapRt = tap.AddComponent<engine::RectTransform>();
  tapRt.SetAnchors({0, 0}, {0, 0});
  tapRt.SetSizeDelta({120, 120});
  auto& ringImage = tap.AddComponent<engine::Image>();
  ringImage.SetSprite("econ_tap_ring");
  // The ring appears right under the finger, so it must not take the touch from the button below
  // it.
  ringImage.SetRaycastTarget(false);
  ringImage.SetAlpha(0.0f);  // seen only while a tap plays it
  AnimationClip ring("TapRing", 0.35f);
  ring.Track("", AnimatedProperty::ScaleX, AnimationCurve{{0.0f, 0.3f}, {0.35f, 1.2f}});
  ring.Track("", AnimatedProperty::ScaleY, AnimationCurve{{0.0f, 0.3f}, {0.35f, 1.2f}});
  ring.Track("", AnimatedProperty::Alpha, AnimationCurve{{0.0f, 0.9f}, {0.35f, 0.0f}});
  auto& anim = tap.AddComponent<engine::Animation>();
  anim.AddClip(std::move(ring));
  anim.SetDefaultClip("TapRing", false);
  shop.m_GlobalTapVFX = &anim;
  shop.m_TapVFXGrp = &group;
}

void BuildCamera(ShopGameMode& shop, engine::World& world, engine::GameObject& shelves) {
  engine::GameObject& rig = world.CreateObject("ShopCamera");
  auto& lens = rig.AddComponent<engine::Transform>();
  auto& camera = rig.AddComponent<engine::Camera>();
  camera.SetFieldOfView(40.0f);
  auto& movement = rig.AddComponent<GameCameraMovement>();
  movement.m_Camera = &lens;
  movement.m_CameraComp = &camera;
  movement.m_MinPosX = -0.45f;
  movement.m_MaxPosX = 0.45f;
  // Both Y limits are 0, so the range of movement is sideways only, 0.45 to either side.
  movement.m_MinPosY = 0.0f;
  movement.m_MaxPosY = 0.0f;
  movement.m_ScrollSpeed = 1.5f;
  auto& view = rig.AddComponent<ShopCameraView>();
  view.m_Camera = &lens;
  // The packs and the shelf boards get the same value, so they shift alike and the packs stay on
  // their boards while the camera pans.
  view.AddLayer(shelves.GetComponent<engine::RectTransform>(), 260.0f);
  if (engine::GameObject* room = world.Find("Canvas/Shop"))
    for (int i = 0; i < 3; ++i)
      if (engine::GameObject* shelf = room->Find("Shelf" + std::to_string(i)))
        view.AddLayer(shelf->GetComponent<engine::RectTransform>(), 260.0f);
  shop.m_Camera = &movement;
  // A child of the camera rig, so it travels with the camera; the zero offset below adds nothing
  // to its position.
  engine::GameObject& focus = world.CreateObject("OpenPackFocus", &rig);
  shop.m_OpenCardPackFocusTarget = &focus.AddComponent<engine::Transform>();
  shop.m_OpenCardPackFocusTargetPosOffset = {0.0f, 0.0f, 0.0f};
}

}  // namespace

ShopGameMode& BuildShelf(engine::World& world, engine::GameObject& hud) {
  engine::GameObject* room = world.Find("Canvas/Shop");
  // The packs belong to the room, so that they are drawn with it; without a room in the world they
  // go under the hud instead.
  engine::GameObject& shelves = W::Layer(room != nullptr ? *room : hud, "ShelfPacks");
  ShopGameMode& shop = world.CreateObject("ShopGameMode").AddComponent<ShopGameMode>();
  BuildPacks(shop, shelves);
  BuildBuyPanel(shop, hud);
  BuildEarningBanner(shop, hud);
  BuildMultiConfirm(shop, hud);
  BuildTapRings(shop, hud);
  BuildCamera(shop, world, shelves);
  // Created after the packs and so drawn over them, which is why it is partly transparent. It
  // stays off until the boost effect is switched on.
  engine::Image& aura = W::Picture(shelves, "FoilBoostAura", "econ_foil_aura", {0.0f, 300.0f}, {1300, 1300});
  aura.SetAlpha(0.6f);
  aura.gameObject().SetActive(false);
  shop.m_FoilChanceBoostVFX = &aura.gameObject();
  return shop;
}
