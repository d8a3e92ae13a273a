#include "game/scene/economy/NotEnoughPanelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "game/core/Localize.h"
#include "game/economy/NotEnoughGoldGemScreen.h"
#include "game/scene/economy/EconomyWidgets.h"

namespace {

using W = EconomyWidgets;

}  // namespace

NotEnoughGoldGemScreen& BuildNotEnoughPanel(engine::GameObject& modals) {
  engine::GameObject& holder = W::Node(modals, "NotEnough", {0, 0}, {10, 10});
  auto& screen = holder.AddComponent<NotEnoughGoldGemScreen>();
  engine::GameObject& coins = W::Layer(holder, "Coins");
  W::Blocker(coins, "Shade", 0.6f);
  engine::GameObject& panel = W::Node(coins, "Box", {0.0f, 40.0f}, {860, 640});
  W::Picture(panel, "Back", "econ_panel", {0, 0}, {860, 640});
  W::Picture(panel, "Ribbon", "econ_ribbon", {0.0f, 290.0f}, {700, 154});
  W::Label(panel, "Title", Localize("Not enough coins"), 52, W::kWhite, {0.0f, 302.0f}, {560, 90});
  W::Picture(panel, "Coins", "econ_coin_pile_0", {0.0f, 110.0f}, {240, 200});
  W::Label(panel, "Body", Localize("Get more coins in the gem shop."), 38, W::kInk, {0.0f, -40.0f}, {760, 70});
  W::PushButton(panel, "GoShopButton", "button_gem", Localize("Gem shop"), {180.0f, -190.0f}, {340, 130},
                [&screen] { screen.OnPressGoShop(0); });
  W::PushButton(panel, "CloseButton", "button_danger", Localize("Close"), {-180.0f, -190.0f}, {340, 130},
                [&screen] { screen.OnPressCloseScreen(); });
  screen.m_ScreenList = {&coins};
  return screen;
}
