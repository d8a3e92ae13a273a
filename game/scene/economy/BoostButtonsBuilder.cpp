/*
 * Builds a column of four captioned buttons that rock gently, and hands each to the screen
 * component on that column. A press calls back into the same component, which opens the matching
 * offer. The buttons start hidden, so nothing shows until other code switches one on.
 */
#include "game/scene/economy/BoostButtonsBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "game/core/Localize.h"
#include "game/economy/WatchAdScreen.h"
#include "game/scene/economy/EconomyWidgets.h"

namespace {

using W = EconomyWidgets;

// The kind completes the sprite name, so "gem" draws "econ_boost_gem". The term is translated
// here, once, when the button is built.
engine::GameObject& Boost(engine::GameObject& column, const std::string& name, const std::string& kind,
                          const char* term, float y, std::function<void()> onClick) {
  engine::GameObject& button = W::PushButton(column, name, "econ_boost_" + kind, "", {0.0f, y}, {124, 124},
                                             std::move(onClick))
                                   .gameObject();
  // Sits below the picture, whose lower edge is at -62. As a child of the button it rocks along
  // with it.
  W::Label(button, "Caption", Localize(term), 24, W::kWhite, {0.0f, -74.0f}, {170, 34});
  engine::AnimationClip bob("Bob", 1.6f, engine::WrapMode::Loop);
  // Starts and ends at -4 degrees, so the loop repeats without a jump.
  bob.Track("", engine::AnimatedProperty::RotationZ,
            engine::AnimationCurve{{0.0f, -4.0f}, {0.8f, 4.0f}, {1.6f, -4.0f}});
  auto& anim = button.AddComponent<engine::Animation>();
  anim.AddClip(std::move(bob));
  anim.SetDefaultClip("Bob");
  button.SetActive(false);
  return button;
}

}  // namespace

WatchAdScreen& BuildBoostButtons(engine::GameObject& hud) {
  engine::GameObject& column = W::Node(hud, "Boosts", {478.0f, 60.0f}, {150, 900});
  auto& screen = column.AddComponent<WatchAdScreen>();
  screen.m_WatchAdBtn_Money = &Boost(column, "MoneyBoost", "money", "Free coins", 330.0f,
                                     [&screen] { screen.OpenMoneyBoostScreen(); });
  screen.m_WatchAdBtn_Gem = &Boost(column, "GemBoost", "gem", "Free gems", 110.0f,
                                   [&screen] { screen.OpenGemBoostScreen(); });
  screen.m_WatchAdBtn_Foil1 = &Boost(column, "FoilBoost1", "foil", "+10% foil", -110.0f,
                                     [&screen] { screen.OpenIncreaseFoilChance1Screen(); });
  // Shares its place with the first foil button, so the two would cover each other if both were
  // switched on.
  screen.m_WatchAdBtn_Foil2 = &Boost(column, "FoilBoost2", "foil2", "+30% foil", -110.0f,
                                     [&screen] { screen.OpenIncreaseFoilChance2Screen(); });
  return screen;
}
