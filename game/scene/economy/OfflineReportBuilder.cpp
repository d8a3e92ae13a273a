/*
 * Builds the report as one hidden modal and hands its changing parts to an OfflineMoneyScreen
 * component. Captions are fixed here, while the figures start as empty labels whose pointers the
 * component keeps. The component sits on the modals object and only the modal's root is switched
 * off, so hiding the report does not deactivate the component's own object.
 */
#include "game/scene/economy/OfflineReportBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Localize.h"
#include "game/economy/OfflineMoneyScreen.h"
#include "game/scene/economy/EconomyWidgets.h"
#include "game/scene/kit/KitText.h"

namespace {

using W = EconomyWidgets;

// Makes one line of the report, caption on the left and an empty value on the right at the same
// height, and returns only the value, since the caption stays as it is. The name serves both:
// "Rate" gives the objects "RateLabel" and "Rate".
engine::Text& Row(engine::GameObject& panel, const char* name, const char* term, float y) {
  W::Label(panel, std::string(name) + "Label", Localize(term), 38, W::kInk, {-170.0f, y}, {400, 60},
           engine::TextAnchor::MiddleLeft, false);
  return W::Label(panel, name, "", 40, W::kInk, {200.0f, y}, {360, 60}, engine::TextAnchor::MiddleRight);
}

}  // namespace

OfflineMoneyScreen& BuildOfflineReport(engine::GameObject& modals) {
  auto& screen = modals.AddComponent<OfflineMoneyScreen>();
  W::Modal modal = W::KitModal(modals, "OfflineReport", "While you were away", {0.0f, 40.0f}, {900, 1060},
                               [&screen] { screen.OnPressCloseScreen(); });
  engine::GameObject& panel = *modal.panel;
  W::Picture(panel, "Coins", "econ_coin_pile_2", {0.0f, 260.0f}, {300, 250});
  // The rows are 60 high and 70 apart (100, 30, -40), which leaves gaps of 10. The last one ends
  // at -70, just above the rule at -90.
  screen.m_EarningPerMinuteText = &Row(panel, "Rate", "Earning rate", 100.0f);
  screen.m_CurrentOfflineTimeText = &Row(panel, "TimeAway", "Time away", 30.0f);
  screen.m_MaxOfflineTimeText = &Row(panel, "MaxTime", "Earns for up to", -40.0f);
  W::Tint(panel, "Rule", {0.45f, 0.30f, 0.15f, 0.35f}, {0.0f, -90.0f}, {760, 4});
  W::Label(panel, "TotalLabel", Localize("Waiting for you"), 36, W::kInk, {0.0f, -130.0f}, {700, 56},
           engine::TextAnchor::MiddleCenter, false);
  screen.m_TotalEarningText = &W::Label(panel, "Total", "", 86, {0.72f, 0.45f, 0.02f, 1.0f}, {0.0f, -205.0f}, {760, 100});
  engine::GameObject& earlier = W::Node(panel, "EarlierCoins", {0.0f, -285.0f}, {760, 50});
  kit::AddText(earlier, "Text", "Includes coins from an earlier visit", kit::TextStyle::Caption);
  // Off by default, because the note is true only when the total holds coins from an earlier
  // visit.
  earlier.SetActive(false);
  screen.m_EarlierCoinsNote = &earlier;
  W::KitButton(panel, "ClaimButton", "Claim", kit::ButtonStyle::Primary, {-200.0f, -410.0f}, {360, 136},
               [&screen] { screen.OnPressClaim(); });
  W::KitButton(panel, "DoubleButton", "Claim x2", kit::ButtonStyle::Gem, {200.0f, -410.0f}, {360, 136},
               [&screen] { screen.OnPressWatchAdDouble(); });
  screen.m_ScreenGrp = modal.root;
  modal.root->SetActive(false);
  return screen;
}
