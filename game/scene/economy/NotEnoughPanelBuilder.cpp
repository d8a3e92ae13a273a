/*
 * Builds three modal windows under one full-screen holder and wires them to the
 * NotEnoughGoldGemScreen component that sits on that holder. The two shortage windows go into the
 * component's screen list, the gem receipt into a field of its own. Each window is built complete
 * and then switched off, so none shows until it is turned on, and the buttons do nothing but call
 * the component.
 */
#include "game/scene/economy/NotEnoughPanelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "game/core/Localize.h"
#include "game/economy/NotEnoughGoldGemScreen.h"
#include "game/scene/economy/EconomyWidgets.h"
#include "game/scene/kit/KitColors.h"
#include "game/scene/kit/KitText.h"

namespace {

using W = EconomyWidgets;

}  // namespace

NotEnoughGoldGemScreen& BuildNotEnoughPanel(engine::GameObject& modals) {
  // The holder fills the screen, so the modals' backdrop dims all of it and takes every tap beside the panel.
  engine::GameObject& holder = W::Layer(modals, "NotEnough");
  // The lambdas below capture the component itself through this reference, so they stay valid
  // after the function returns, for as long as the holder keeps the component.
  auto& screen = holder.AddComponent<NotEnoughGoldGemScreen>();
  // No close action is handed to this window, so its own Close button is what calls
  // OnPressCloseScreen; the other two pass that call to the modal as well.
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

  // Gems are never sold: the panel names the ways the game gives them.
  W::Modal gemModal = W::KitModal(holder, "Gems", "Not enough gems", {0.0f, 40.0f}, {860, 700},
                                  [&screen] { screen.OnPressCloseScreen(); });
  engine::GameObject& gemPanel = *gemModal.panel;
  W::Picture(gemPanel, "Gem", "icon_gem", {0.0f, 105.0f}, {170, 170});
  engine::GameObject& gemBody = W::Node(gemPanel, "Body", {0.0f, -65.0f}, {760, 150});
  kit::AddText(gemBody, "Text", "Gems come from the daily gift, the free gem boost and the monthly ranking.",
               kit::TextStyle::Body);
  W::KitButton(gemPanel, "OkButton", "OK", kit::ButtonStyle::Primary, {0.0f, -230.0f}, {340, 136},
               [&screen] { screen.OnPressCloseScreen(); });
  engine::GameObject& gems = *gemModal.root;
  gems.SetActive(false);
  // Index 0 is the coin window and index 1 the gem window; code that picks a window by number
  // depends on this order.
  screen.m_ScreenList = {&coins, &gems};

  W::Modal getModal = W::KitModal(holder, "GetGems", "Gems received", {0.0f, 40.0f}, {860, 620},
                                  [&screen] { screen.OnPressCloseScreen(); });
  engine::GameObject& getPanel = *getModal.panel;
  W::Picture(getPanel, "Gem", "icon_gem", {-130.0f, 80.0f}, {170, 170});
  // The amount is the news: as large as the gem beside it.
  screen.m_GetGemText = &W::Label(getPanel, "Amount", "", 96, kit::color::kGem, {90.0f, 80.0f}, {300, 130},
                                  engine::TextAnchor::MiddleLeft);
  // The thanks get a node of their own, and the screen keeps that node, so the line can be
  // switched on or off without touching the amount.
  engine::GameObject& thanks = W::Node(getPanel, "Newsletter", {0.0f, -50.0f}, {760, 80});
  kit::AddText(thanks, "Text", "Thank you for joining the newsletter!", kit::TextStyle::Body);
  screen.m_NewsletterText = &thanks;
  W::KitButton(getPanel, "OkButton", "OK", kit::ButtonStyle::Primary, {0.0f, -190.0f}, {340, 136},
               [&screen] { screen.OnPressCloseScreen(); });
  screen.m_GetGemScreen = getModal.root;
  getModal.root->SetActive(false);
  return screen;
}
