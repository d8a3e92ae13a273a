/*
 * Assembles the shop's economy from its separate builders and connects the results. The canvases
 * are created switched off, filled, cross-linked and only then switched on together at the end.
 * The order of the builders matters: the gem shop needs the reveal and the top bar's counters, so
 * both are built before it. The remaining links are plain pointers set once both ends exist.
 */
#include "game/scene/economy/EconomyScene.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/core/World.h"
#include "engine/headless/DumpRegistry.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/cards/CardOpeningSequence.h"
#include "game/core/GameSeams.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/EconomyDump.h"
#include "game/economy/OfflineMoneyScreen.h"
#include "game/economy/ShopEconomySeam.h"
#include "game/economy/ShopGameMode.h"
#include "game/economy/ShopScreen.h"
#include "game/scene/economy/BoostButtonsBuilder.h"
#include "game/scene/economy/DailyRewardBuilder.h"
#include "game/scene/economy/EconomyWidgets.h"
#include "game/scene/economy/GemShopBuilder.h"
#include "game/scene/economy/NotEnoughPanelBuilder.h"
#include "game/economy/NotEnoughGoldGemScreen.h"
#include "game/scene/economy/OfflineReportBuilder.h"
#include "game/scene/economy/RevealScreenBuilder.h"
#include "game/scene/economy/ShelfBuilder.h"
#include "game/scene/economy/TopBarBuilder.h"
#include "game/services/CanvasFadeListener.h"

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;

// Creates a canvas with its own sorting order; a higher order is drawn in front of a lower one.
engine::GameObject& Root(engine::World& world, const std::string& name, int order) {
  engine::Canvas& canvas = engine::Canvas::Create(world, name);
  canvas.SetSortingOrder(order);
  // Built switched off: every component wakes once its references are wired.
  canvas.gameObject().SetActive(false);
  return canvas.gameObject();
}

// The shop's interface fades out while a full-screen screen (the reveal) is open.
void AddFade(engine::GameObject& hud) {
  // The alpha tracks below act on this group, so one value fades everything under the interface.
  hud.AddComponent<engine::CanvasGroup>();
  AnimationClip in("FadeInCanvasGroup", 0.25f);
  // The two clips mirror each other over the same 0.25 s, one from 0 to 1 and the other from 1 to
  // 0.
  in.Track("", AnimatedProperty::Alpha, AnimationCurve{{0.0f, 0.0f}, {0.25f, 1.0f}});
  AnimationClip off("FadeOffCanvasGroup", 0.25f);
  off.Track("", AnimatedProperty::Alpha, AnimationCurve{{0.0f, 1.0f}, {0.25f, 0.0f}});
  auto& anim = hud.AddComponent<engine::Animation>();
  anim.AddClip(std::move(in));
  anim.AddClip(std::move(off));
  hud.AddComponent<CanvasFadeListener>();
}

}  // namespace

void BuildEconomy(engine::World& world) {
  // The gaps between the orders put the gem shop over the interface, the modals over the gem shop,
  // and the currency particles over all three.
  engine::GameObject& hud = Root(world, "EconomyCanvas", 10);
  engine::GameObject& gemShopLayer = Root(world, "GemShopCanvas", 30);
  engine::GameObject& modals = Root(world, "EconomyModalCanvas", 40);
  engine::GameObject& particles = Root(world, "CurrencyParticleCanvas", 60);
  AddFade(hud);

  CardOpeningSequence& reveal = BuildRevealScreen(world);
  engine::GameObject& revealRoot = reveal.gameObject();
  // The reveal comes with its own root, so it is switched off by hand to wait for the wiring like
  // the canvases.
  revealRoot.SetActive(false);

  ShopGameMode& shop = BuildShelf(world, hud);
  // Takes two canvases, because the counters belong to the interface while the flying currency
  // must pass over the modals.
  CurrencyManager& counters = BuildTopBar(hud, particles);
  OfflineMoneyScreen& offline = BuildOfflineReport(modals);
  BuildBoostButtons(hud);
  BuildDailyReward(hud, modals);
  NotEnoughGoldGemScreen& notEnough = BuildNotEnoughPanel(modals);
  ShopScreen& gemShop = BuildGemShop(gemShopLayer, reveal, counters);
  // The panel sits on the modal canvas, in front of the gem shop, and the shop keeps a pointer to
  // it.
  gemShop.m_PanelsAbove = &notEnough;

  EconomyWidgets::PushButton(hud, "GemShopButton", "button_gem", "+", {118.0f, 880.0f}, {70, 70},
                             [&gemShop] { gemShop.OpenScreen(); });

  // These links run both ways between screens, so they can't be passed to the builders and are set
  // here instead.
  shop.m_CardOpeningSequence = &reveal;
  shop.m_OfflineMoneyScreen = &offline;
  shop.m_ShopScreen = &gemShop;
  reveal.m_ShopScreen = &gemShop;

  // Installed before the roots wake, so a component that asks for the shop seam as it wakes will
  // find it.
  GameSeams::Current().shop = std::make_unique<ShopEconomySeam>();
  engine::DumpRegistry::Of(world).Register("economy", [] { return EconomyDump::Build(); });

  // Must stay last: waking a root earlier would start components whose pointers are still null.
  // The interface wakes first and the reveal last.
  for (engine::GameObject* root : {&hud, &gemShopLayer, &modals, &particles, &revealRoot}) root->SetActive(true);
}
