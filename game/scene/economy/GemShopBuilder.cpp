/*
 * Builds the gem shop: a modal with balance texts, a masked list of items and a short notice for
 * too few gems. The items come from a table, and each row becomes a tile with its own component,
 * collected by the screen in table order. The height of the list follows from the number of rows
 * and sets both the tile positions and the scroll range. The tiles' texts for price and coin
 * amount start empty and are filled in by the item component. The group and the notice are hidden
 * at the end, after all pointers are set.
 */
#include "game/scene/economy/GemShopBuilder.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Localize.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/ShopItemTable.h"
#include "game/economy/ShopItemUI.h"
#include "game/economy/ShopScreen.h"
#include "game/scene/economy/EconomyWidgets.h"
#include "game/scene/kit/KitColors.h"
#include "game/scene/kit/KitShape.h"

namespace {

using W = EconomyWidgets;

// Height of one tile. Rows are spaced 16 units further apart, and that gap is repeated in the tile
// position and in the list height, so all of them must change together.
constexpr float kTileH = 230.0f;

// Gives the translation term for a pack. Any item without a case falls back to "Coins", so a new
// pack needs its own case here to show its name.
const char* PackTerm(EShopItem item) {
  switch (item) {
    case EShopItem::FoilBasicPack: return "Foil Basic Pack";
    case EShopItem::FoilRarePack: return "Foil Rare Pack";
    case EShopItem::FoilEpicPack: return "Foil Epic Pack";
    case EShopItem::FoilLegendPack: return "Foil Legend Pack";
    default: return "Coins";
  }
}

ShopItemUI& Tile(engine::GameObject& content, float contentHeight, const ShopItemEntry& entry, int index,
                 int goldIndex) {
  // Counts down from the top of the content, measured from its centre. With 3 items the content is
  // 738 high and the tiles sit at 254, 8 and -238, so the first touches the top edge and the last
  // leaves 16 free below.
  const float y = contentHeight * 0.5f - kTileH * 0.5f - static_cast<float>(index) * (kTileH + 16.0f);
  engine::GameObject& tile = W::Node(content, std::string("Item_") + ShopItemName(entry.item), {0.0f, y}, {920, kTileH});
  kit::RoundBox(tile, "Back", 28.0f, kit::color::kPanelInset, 0.0f);
  auto& ui = tile.AddComponent<ShopItemUI>();
  ui.m_ShopItem = entry.item;
  ui.m_GemCost = entry.gemCost;
  ui.m_GoldGainMultiplyValue = entry.goldMultiplier;
  if (entry.isGold) {
    // Three pile pictures are used in turn, so the fourth coin entry shows the first picture
    // again.
    W::Picture(tile, "Picture", "econ_coin_pile_" + std::to_string(goldIndex % 3), {-320.0f, 0.0f}, {200, 170});
    W::Label(tile, "Name", Localize("Coins"), 36, W::kInk, {-40.0f, 40.0f}, {340, 56}, engine::TextAnchor::MiddleLeft);
    // Set for coin entries only; for a pack this function leaves the field untouched.
    ui.m_Text2 = &W::Label(tile, "Amount", "", 54, {0.72f, 0.45f, 0.02f, 1.0f}, {-40.0f, -30.0f}, {340, 80},
                           engine::TextAnchor::MiddleLeft);
  } else {
    W::Picture(tile, "Picture", "pack_" + std::to_string(entry.packType), {-330.0f, 0.0f}, {130, 195});
    W::Label(tile, "Name", Localize(PackTerm(entry.item)), 38, W::kInk, {-40.0f, 40.0f}, {360, 56},
             engine::TextAnchor::MiddleLeft);
    W::Label(tile, "Detail", Localize("7 cards, more foils"), 30, W::kInk, {-40.0f, -20.0f}, {360, 50},
             engine::TextAnchor::MiddleLeft, false);
  }
  // The callback holds a reference to the component on this tile, so it must not be called once
  // the tile is gone.
  engine::Button& buy = W::KitButton(tile, "BuyButton", "", kit::ButtonStyle::Gem, {290.0f, 0.0f}, {270, 124},
                                     [&ui] { ui.OnPressButton(); });
  // The price is the entry's own text (written by the entry), not a translated kit label.
  if (engine::GameObject* label = buy.gameObject().Find("Label")) label->SetActive(false);
  W::Picture(buy.gameObject(), "Gem", "icon_gem", {-72.0f, 4.0f}, {64, 64});
  // Shifted to the right to leave room for the gem at -72; both are children of the button and
  // move with it.
  ui.m_GemCostText = &W::Label(buy.gameObject(), "Price", "", 46, W::kWhite, {34.0f, 4.0f}, {160, 70});
  engine::GameObject& arrow = W::Node(tile, "Arrow", {-430.0f, 0.0f}, {90, 90});
  W::Label(arrow, "Mark", ">", 90, W::kGold, {0, 0}, {90, 90});
  engine::AnimationClip nudge("Nudge", 0.8f, engine::WrapMode::Loop);
  // The keys are absolute positions, so -430 must match where the arrow node is placed. The arrow
  // moves 25 units to the right and back.
  nudge.Track("", engine::AnimatedProperty::AnchoredX, engine::AnimationCurve{{0.0f, -430.0f}, {0.4f, -405.0f}, {0.8f, -430.0f}});
  auto& anim = arrow.AddComponent<engine::Animation>();
  anim.AddClip(std::move(nudge));
  anim.SetDefaultClip("Nudge");
  arrow.SetActive(false);
  ui.m_ArrowIndicator = &arrow;
  return ui;
}

}  // namespace

ShopScreen& BuildGemShop(engine::GameObject& layer, CardOpeningSequence& reveal, const CurrencyManager& counters) {
  // The holder fills the screen, so the modal's backdrop dims all of it and takes every tap beside the panel.
  engine::GameObject& holder = W::Layer(layer, "GemShop");
  auto& screen = holder.AddComponent<ShopScreen>();
  W::Modal modal = W::KitModal(holder, "Screen", "Gem Shop", {0.0f, -40.0f}, {1020, 1640}, [&screen] { screen.CloseScreen(); });
  engine::GameObject& group = *modal.root;
  engine::GameObject& panel = *modal.panel;
  // The two balances share one row, 636 above the panel's centre, while the list below it ends at
  // 570.
  W::Picture(panel, "CoinIcon", "icon_coin", {-420.0f, 636.0f}, {60, 60});
  screen.m_MoneyText = &W::Label(panel, "Coins", "", 40, W::kInk, {-250.0f, 636.0f}, {280, 60},
                                 engine::TextAnchor::MiddleLeft);
  W::Picture(panel, "GemIcon", "icon_gem", {100.0f, 636.0f}, {60, 60});
  screen.m_GemText = &W::Label(panel, "Gems", "", 40, W::kInk, {260.0f, 636.0f}, {280, 60},
                               engine::TextAnchor::MiddleLeft);
  // Pointers to the top bar's own texts, so the counters have to be built first and must outlive
  // this screen.
  screen.m_MoneyTextFollow = counters.m_CoinText;
  screen.m_GemTextFollow = counters.m_GemText;

  engine::GameObject& viewport = W::Node(panel, "Viewport", {0.0f, -80.0f}, {960, 1300});
  // Cuts off tiles that reach past the viewport while the list moves.
  viewport.AddComponent<engine::RectMask>();
  // The slider group moves with the list's position; the entries hang from its top.
  engine::GameObject& slider = W::Layer(viewport, "Slider");
  engine::GameObject& content = viewport.world().CreateObject("Content", &slider);
  auto& contentRt = content.AddComponent<engine::RectTransform>();
  // Anchor and pivot are both at the top edge, so a taller list grows downwards and its first row
  // stays in place.
  contentRt.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  contentRt.SetPivot({0.5f, 1.0f});
  screen.m_SliderGrp = slider.GetComponent<engine::RectTransform>();
  screen.m_PoolUIGrp = &content;
  // The viewport reaches down to -650, so this fixed point lies 10 units above its lower edge. It
  // does not scroll, while the end marker below hangs on the slider and does.
  screen.m_ScrollEndComparer = W::Node(viewport, "EndComparer", {0.0f, -640.0f}, {10, 10}).GetComponent<engine::RectTransform>();
  screen.m_ScrollEndPos = W::Node(slider, "EndMarker", {0.0f, 0.0f}, {10, 10}).GetComponent<engine::RectTransform>();

  std::string error;
  auto items = ShopItemTable::Load(ShopItemTable::DefaultPath(), &error);
  if (!items) {
    // A failed load is logged and replaced by an empty list, so the shop is still built, with no
    // tiles and a scroll range of zero.
    engine::Log().error("The gem shop has no items: {}", error);
    items.emplace();
  }
  const float listHeight = static_cast<float>(items->size()) * (kTileH + 16.0f);
  // The size is set before the tiles are placed, because their offsets are measured from the
  // centre of this height.
  contentRt.SetSizeDelta({960, listHeight});
  int gold = 0;
  for (size_t i = 0; i < items->size(); ++i) {
    const ShopItemEntry& entry = (*items)[i];
    // Coin entries are numbered on their own: if they stand in rows 4 and 5, they still get 0 and
    // 1. Packs pass 0, which they don't use.
    screen.m_ShopItemUIList.push_back(
        &Tile(content, listHeight, entry, static_cast<int>(i), entry.isGold ? gold++ : 0));
  }
  screen.m_MinPosX = 0.0f;
  // The list can move by what does not fit in the 1300 high viewport. Ten items are 2460 high and
  // give 1160; five are 1230 high, fit completely and give 0 instead of a negative range.
  screen.m_MaxPosX = std::max(0.0f, listHeight - 1300.0f);

  // A child of the modal's root, not of the panel, so its position is relative to the backdrop,
  // and closing the screen hides it too.
  engine::GameObject& notice = W::Node(group, "NotEnoughGem", {0.0f, -760.0f}, {900, 110});
  W::Tint(notice, "Back", {0.6f, 0.08f, 0.12f, 0.92f}, {0, 0}, {900, 100});
  W::Label(notice, "Text", Localize("Not enough gems"), 46, W::kWhite, {0, 0}, {880, 90});
  engine::AnimationClip show("Show", 2.0f);
  // Stays opaque for 1.5 s and fades out in the last half second.
  show.Track("", engine::AnimatedProperty::Alpha, engine::AnimationCurve{{0.0f, 1.0f}, {1.5f, 1.0f}, {2.0f, 0.0f}});
  // Constant interpolation holds the value at 1 until the key at 2.0 s, so the notice switches
  // itself off only when the fade is done.
  show.Track("", engine::AnimatedProperty::Active,
             engine::AnimationCurve({{0.0f, 1.0f}, {2.0f, 0.0f}}, engine::AnimationCurve::Interpolation::Constant));
  // Lets the alpha track fade the back and the text together.
  notice.AddComponent<engine::CanvasGroup>();
  auto& noticeAnim = notice.AddComponent<engine::Animation>();
  noticeAnim.AddClip(std::move(show));
  noticeAnim.SetDefaultClip("Show");
  screen.m_NotEnoughGemText = &notice;
  screen.m_OpenPackCardScreen = &reveal;
  screen.m_ScreenGroup = &group;
  // Hidden last, since the pieces above are all children of this group and appear with it when the
  // screen opens.
  group.SetActive(false);
  notice.SetActive(false);
  return screen;
}
