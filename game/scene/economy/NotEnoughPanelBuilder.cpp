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
  W::Modal modal = W::KitModal(holder, "Coins", "Not enough coins", {0.0f, 40.0f}, {860, 660}, {});
  engine::GameObject& panel = *modal.panel;
  W::Picture(panel, "Coins", "econ_coin_pile_0", {0.0f, 90.0f}, {240, 200});
  W::Label(panel, "Body", Localize("Get more coins in the gem shop."), 38, W::kInk, {0.0f, -60.0f}, {760, 70},
           engine::TextAnchor::MiddleCenter, false);
  W::KitButton(panel, "GoShopButton", "Gem shop", kit::ButtonStyle::Gem, {180.0f, -210.0f}, {340, 136},
               [&screen] { screen.OnPressGoShop(0); });
  W::KitButton(panel, "CloseButton", "Close", kit::ButtonStyle::Danger, {-180.0f, -210.0f}, {340, 136},
               [&screen] { screen.OnPressCloseScreen(); });
  engine::GameObject& coins = *modal.root;
  coins.SetActive(false);
  screen.m_ScreenList = {&coins};
  return screen;
}
