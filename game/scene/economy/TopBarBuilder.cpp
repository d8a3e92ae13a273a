/*
 * Assembles the currency strip of the HUD and its effects as object trees, then hands their
 * components the pointers they work with. BuildTopBar creates the CurrencyManager first, since
 * each counter writes its amount text straight into it; the same bars then supply their pulse
 * animations and lend their icons to the particle spawners as targets. Animation tracks and Find
 * reach children by name, so names given here must stay equal to the paths that use them.
 */
#include "game/scene/economy/TopBarBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/core/World.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/AddMoneyListener.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/CurrencyParticleSpawner.h"
#include "game/economy/CurrencyParticleSpawnerManager.h"
#include "game/economy/EnergyBarUI.h"
#include "game/scene/economy/EconomyWidgets.h"

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;
using W = EconomyWidgets;

constexpr float kBarY = 880.0f;
// Created up front for each of the three spawners, so raising it by one adds three objects to the
// scene.
constexpr int kIconsPerSpawner = 60;

// Registers the clip without playing it, under the name CurrencyManager declares. The scale peaks
// at 1.08 after 0.08 s and ends at exactly 1, so a finished pulse leaves the bar at its normal
// size.
engine::Animation& AddPulse(engine::GameObject& bar) {
  AnimationClip pulse(CurrencyManager::kPulseClip, 0.18f);
  pulse.Track("", AnimatedProperty::ScaleX, AnimationCurve{{0.0f, 1.0f}, {0.08f, 1.08f}, {0.18f, 1.0f}});
  pulse.Track("", AnimatedProperty::ScaleY, AnimationCurve{{0.0f, 1.0f}, {0.08f, 1.08f}, {0.18f, 1.0f}});
  auto& anim = bar.AddComponent<engine::Animation>();
  anim.AddClip(std::move(pulse));
  return anim;
}

// Writes the amount label through `text`, which must not be null. Bars are 300 wide and
// BuildTopBar spaces them 350 apart, which leaves a gap of 50. The child name "Icon" is looked up
// again there.
engine::GameObject& Counter(engine::GameObject& hud, const std::string& name, const std::string& icon, float x,
                            engine::Text** text) {
  engine::GameObject& bar = W::Node(hud, name, {x, kBarY}, {300, 96});
  W::Picture(bar, "Back", "econ_counter_bar", {0, 0}, {300, 96});
  W::Picture(bar, "Icon", icon, {-118.0f, 2.0f}, {84, 84});
  *text = &W::Label(bar, "Amount", "0", 42, W::kWhite, {28.0f, 0.0f}, {200, 70});
  return bar;
}

// Builds one currency's pool of icons under a group of its own, then wires the spawner to that
// pool, a start point and the counter icon it flies to.
CurrencyParticleSpawner& Spawner(engine::GameObject& particles, ECurrencyType type, const std::string& sprite,
                                 engine::GameObject& target) {
  engine::GameObject& group = particles.world().CreateObject("Burst" + sprite, &particles);
  auto& rt = group.AddComponent<engine::RectTransform>();
  rt.Stretch();
  for (int i = 0; i < kIconsPerSpawner; ++i) {
    engine::GameObject& icon = particles.world().CreateObject("Icon" + std::to_string(i), &group);
    auto& iconRt = icon.AddComponent<engine::RectTransform>();
    // Both anchors sit in the lower left corner of the stretched group, so an icon's anchored
    // position counts from there.
    iconRt.SetAnchors({0, 0}, {0, 0});
    iconRt.SetSizeDelta({72, 72});
    // Icons cross the interface on top, so they must let taps through to the buttons below.
    icon.AddComponent<engine::Image>().SetRaycastTarget(false);
  }
  // The start marker is a sibling of the group, which keeps the group's children to icons alone.
  engine::GameObject& start = W::Node(particles, "BurstStart" + sprite, {0.0f, 0.0f}, {10, 10});
  auto& spawner = group.AddComponent<CurrencyParticleSpawner>();
  spawner.m_CurrencyType = type;
  spawner.m_TrophyGrp = &group;
  spawner.m_SpawnStartPos = start.GetComponent<engine::RectTransform>();
  spawner.m_TargetPosObject = target.GetComponent<engine::RectTransform>();
  spawner.m_IconSprite = sprite;
  return spawner;
}

// The holder stays still and carries the animation and the listener, while its child Float moves
// and fades. Hiding Float therefore leaves both components on the holder active.
void BuildPaymentFloat(engine::GameObject& hud) {
  engine::GameObject& holder = W::Node(hud, "CustomerPayment", {0.0f, 0.0f}, {10, 10});
  engine::GameObject& floating = W::Node(holder, "Float", {0.0f, 560.0f}, {520, 120});
  // Lets the single alpha track on Float fade the coin and the text together.
  floating.AddComponent<engine::CanvasGroup>();
  W::Picture(floating, "Coin", "icon_coin", {-150.0f, 0.0f}, {80, 80});
  engine::Text& text = W::Label(floating, "Text", "", 56, W::kGold, {40.0f, 0.0f}, {360, 90});
  AnimationClip rise(AddMoneyListener::kFloatClip, 1.2f);
  // Once the clip plays, these keys replace the height of 560 set above: the float climbs 140
  // units in 1.2 s.
  rise.Track("Float", AnimatedProperty::AnchoredY, AnimationCurve{{0.0f, 520.0f}, {1.2f, 660.0f}});
  rise.Track("Float", AnimatedProperty::Alpha, AnimationCurve{{0.0f, 0.0f}, {0.15f, 1.0f}, {0.8f, 1.0f}, {1.2f, 0.0f}});
  // One full turn, so the coin ends in the pose it started from.
  rise.Track("Float/Coin", AnimatedProperty::RotationZ, AnimationCurve{{0.0f, 0.0f}, {1.2f, 360.0f}});
  auto& anim = holder.AddComponent<engine::Animation>();
  anim.AddClip(std::move(rise));
  auto& listener = holder.AddComponent<AddMoneyListener>();
  listener.m_TextGrp = &floating;
  listener.m_Text = &text;
  listener.m_Anim = &anim;
}

}  // namespace

CurrencyManager& BuildTopBar(engine::GameObject& hud, engine::GameObject& particles) {
  engine::GameObject& top = W::Layer(hud, "TopBar");
  W::Tint(top, "Shade", {0.05f, 0.03f, 0.10f, 0.45f}, {0.0f, kBarY}, {1080, 130});
  auto& counters = top.AddComponent<CurrencyManager>();
  engine::GameObject& coin = Counter(top, "CoinBar", "icon_coin", -350.0f, &counters.m_CoinText);
  engine::GameObject& gem = Counter(top, "GemBar", "icon_gem", 0.0f, &counters.m_GemText);
  engine::GameObject& fame = Counter(top, "FameBar", "icon_fame", 350.0f, &counters.m_FameText);
  counters.m_CoinBarScaler = &AddPulse(coin);
  counters.m_GemBarScaler = &AddPulse(gem);
  counters.m_FameBarScaler = &AddPulse(fame);

  // Lines up with the coin bar and hangs 92 below it, at 880 - 92 = 788.
  engine::GameObject& energy = W::Node(top, "EnergyBar", {-350.0f, kBarY - 92.0f}, {300, 56});
  W::Tint(energy, "Back", {0.1f, 0.06f, 0.2f, 0.6f}, {0, 0}, {260, 46});
  W::Label(energy, "Bolt", "~", 34, W::kGold, {-105.0f, 0.0f}, {40, 46});
  auto& energyUi = energy.AddComponent<EnergyBarUI>();
  energyUi.m_EnergyAmountText = &W::Label(energy, "Amount", "", 28, W::kCream, {14.0f, 0.0f}, {200, 46});
  energyUi.m_EnergyTimerText = &W::Label(energy, "Timer", "", 24, W::kCream, {0.0f, -40.0f}, {200, 40}).gameObject();

  BuildPaymentFloat(hud);

  auto& manager = particles.AddComponent<CurrencyParticleSpawnerManager>();
  manager.m_CurrencyManager = &counters;
  // Slots are fixed as gold, gem, fame. Find is dereferenced unchecked, which relies on Counter
  // having named the child "Icon".
  manager.m_CurrencySpawnerList[0] = &Spawner(particles, ECurrencyType::Gold, "icon_coin", *coin.Find("Icon"));
  manager.m_CurrencySpawnerList[1] = &Spawner(particles, ECurrencyType::Gem, "icon_gem", *gem.Find("Icon"));
  manager.m_CurrencySpawnerList[2] = &Spawner(particles, ECurrencyType::FamePoint, "icon_fame", *fame.Find("Icon"));
  return counters;
}
