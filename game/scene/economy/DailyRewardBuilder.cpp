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
  engine::GameObject& holder = W::Node(modals, "DailyReward", {0, 0}, {10, 10});
  auto& screen = holder.AddComponent<DailyRewardScreen>();
  engine::GameObject& button =
      W::PushButton(hud, "DailyRewardButton", "econ_boost_daily", "", {-455.0f, 390.0f}, {150, 150},
                    [&screen] { screen.OpenScreen(); })
          .gameObject();
  W::Label(button, "Caption", Localize("Daily gift"), 28, W::kWhite, {0.0f, -86.0f}, {190, 40});
  engine::AnimationClip wiggle("Wiggle", 2.0f, engine::WrapMode::Loop);
  wiggle.Track("", engine::AnimatedProperty::RotationZ,
               engine::AnimationCurve{{0.0f, 0.0f}, {1.6f, 0.0f}, {1.7f, 10.0f}, {1.8f, -10.0f}, {1.9f, 6.0f}, {2.0f, 0.0f}});
  auto& anim = button.AddComponent<engine::Animation>();
  anim.AddClip(std::move(wiggle));
  anim.SetDefaultClip("Wiggle");
  screen.m_DailyRewardBtn = &button;

  engine::GameObject& group = W::Layer(holder, "Panel");
  group.GetComponent<engine::RectTransform>();
  W::Blocker(group, "Shade", 0.65f);
  engine::GameObject& panel = W::Node(group, "Box", {0.0f, 40.0f}, {860, 760});
  W::Picture(panel, "Back", "econ_panel", {0, 0}, {860, 760});
  W::Picture(panel, "Ribbon", "econ_ribbon", {0.0f, 350.0f}, {700, 154});
  W::Label(panel, "Title", Localize("Daily gift"), 54, W::kWhite, {0.0f, 362.0f}, {560, 90});
  W::Picture(panel, "Gift", "econ_boost_daily", {0.0f, 120.0f}, {260, 260});
  W::Label(panel, "Body", Localize("Come back every day for free gems!"), 38, W::kInk, {0.0f, -80.0f}, {760, 70});
  W::PushButton(panel, "ClaimButton", "button_gem", Localize("Claim"), {0.0f, -240.0f}, {400, 140},
                [&screen] { screen.OnPressClaimReward(); });
  W::PushButton(panel, "CloseButton", "button_close", "", {370.0f, 350.0f}, {100, 100},
                [&screen] { screen.CloseScreen(); });
  screen.m_ScreenGroup = &group;
  return screen;
}
