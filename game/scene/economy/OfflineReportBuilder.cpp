#include "game/scene/economy/OfflineReportBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Localize.h"
#include "game/economy/OfflineMoneyScreen.h"
#include "game/scene/economy/EconomyWidgets.h"

namespace {

using W = EconomyWidgets;

engine::Text& Row(engine::GameObject& panel, const char* name, const char* term, float y) {
  W::Label(panel, std::string(name) + "Label", Localize(term), 38, W::kInk, {-170.0f, y}, {400, 60},
           engine::TextAnchor::MiddleLeft, false);
  return W::Label(panel, name, "", 40, W::kInk, {200.0f, y}, {360, 60}, engine::TextAnchor::MiddleRight);
}

}  // namespace

OfflineMoneyScreen& BuildOfflineReport(engine::GameObject& modals) {
  auto& screen = modals.AddComponent<OfflineMoneyScreen>();
  engine::GameObject& group = W::Layer(modals, "OfflineReport");
  W::Blocker(group, "Shade", 0.65f);
  engine::GameObject& panel = W::Node(group, "Panel", {0.0f, 40.0f}, {900, 1060});
  W::Picture(panel, "Back", "econ_panel", {0, 0}, {900, 1060});
  W::Picture(panel, "Ribbon", "econ_ribbon", {0.0f, 500.0f}, {760, 166});
  W::Label(panel, "Title", Localize("While you were away"), 50, W::kWhite, {0.0f, 514.0f}, {600, 90});
  W::Picture(panel, "Coins", "econ_coin_pile_2", {0.0f, 300.0f}, {300, 250});
  screen.m_EarningPerMinuteText = &Row(panel, "Rate", "Earning rate", 130.0f);
  screen.m_CurrentOfflineTimeText = &Row(panel, "TimeAway", "Time away", 60.0f);
  screen.m_MaxOfflineTimeText = &Row(panel, "MaxTime", "Earns for up to", -10.0f);
  W::Tint(panel, "Rule", {0.45f, 0.30f, 0.15f, 0.5f}, {0.0f, -60.0f}, {760, 4});
  W::Label(panel, "TotalLabel", Localize("Waiting for you"), 36, W::kInk, {0.0f, -110.0f}, {700, 56},
           engine::TextAnchor::MiddleCenter, false);
  screen.m_TotalEarningText = &W::Label(panel, "Total", "", 86, {0.72f, 0.45f, 0.02f, 1.0f}, {0.0f, -190.0f}, {760, 110});
  W::PushButton(panel, "ClaimButton", "button_primary", Localize("Claim"), {-200.0f, -380.0f}, {360, 140},
                [&screen] { screen.OnPressClaim(); });
  W::PushButton(panel, "DoubleButton", "button_gem", Localize("Claim x2"), {200.0f, -380.0f}, {360, 140},
                [&screen] { screen.OnPressWatchAdDouble(); });
  W::PushButton(panel, "CloseButton", "button_close", "", {400.0f, 500.0f}, {100, 100},
                [&screen] { screen.OnPressCloseScreen(); });
  screen.m_ScreenGrp = &group;
  group.SetActive(false);
  return screen;
}
