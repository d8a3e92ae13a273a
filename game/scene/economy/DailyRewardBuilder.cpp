/*
 * Builds the gift button on the shop's interface and the claim panel in the modal layer, both
 * driven by one screen component. The button opens the panel, and the panel's close and claim
 * buttons call back into the component. The panel is hidden once everything is wired.
 */
#include "game/scene/economy/DailyRewardBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "game/core/Localize.h"
#include "game/economy/DailyRewardScreen.h"
#include "game/scene/economy/EconomyWidgets.h"

namespace {

using W = EconomyWidgets;

}  // namespace

DailyRewardScreen& BuildDailyReward(engine::GameObject& hud, engine::GameObject& modals) {
  // The holder fills the screen, so the modal's backdrop dims all of it and takes every tap beside the panel.
  engine::GameObject& holder = W::Layer(modals, "DailyReward");
  // Lives on the holder, not on the group it shows and hides, so the component's own object stays
  // active while the panel is closed.
  auto& screen = holder.AddComponent<DailyRewardScreen>();
  engine::GameObject& button =
      W::PushButton(hud, "DailyRewardButton", "econ_boost_daily", "", {-478.0f, 390.0f}, {124, 124},
                    [&screen] { screen.OpenScreen(); })
          .gameObject();
  W::Label(button, "Caption", Localize("Daily gift"), 24, W::kWhite, {0.0f, -74.0f}, {170, 34});
  engine::AnimationClip wiggle("Wiggle", 2.0f, engine::WrapMode::Loop);
  // Rests for 1.6 s, then shakes to 10, -10 and 6 degrees within the last 0.4 s. Both ends are at
  // zero, so the loop has no jump.
  wiggle.Track("", engine::AnimatedProperty::RotationZ,
               engine::AnimationCurve{{0.0f, 0.0f}, {1.6f, 0.0f}, {1.7f, 10.0f}, {1.8f, -10.0f}, {1.9f, 6.0f}, {2.0f, 0.0f}});
  auto& anim = button.AddComponent<engine::Animation>();
  anim.AddClip(std::move(wiggle));
  anim.SetDefaultClip("Wiggle");
  screen.m_DailyRewardBtn = &button;

  W::Modal modal = W::KitModal(holder, "Panel", "Daily gift", {0.0f, 40.0f}, {860, 760}, [&screen] { screen.CloseScreen(); });
  engine::GameObject& panel = *modal.panel;
  W::Picture(panel, "Gift", "econ_boost_daily", {0.0f, 110.0f}, {250, 250});
  W::Label(panel, "Body", Localize("Come back every day for free gems!"), 38, W::kInk, {0.0f, -80.0f}, {760, 70},
           engine::TextAnchor::MiddleCenter, false);
  W::KitButton(panel, "ClaimButton", "Claim", kit::ButtonStyle::Gem, {0.0f, -250.0f}, {400, 136},
               [&screen] { screen.OnPressClaimReward(); });
  engine::GameObject& group = *modal.root;
  // The group is the whole modal, backdrop included; hiding only the panel would leave the dimmed
  // layer taking taps.
  screen.m_ScreenGroup = &group;
  group.SetActive(false);
  return screen;
}
