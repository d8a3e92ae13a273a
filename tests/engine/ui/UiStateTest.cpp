/*
 * Checks the JSON description of a UI object: a section is there only when the object has the
 * matching component, and the values are those in effect, not the raw ones.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiState.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

TEST(UiState, DescribesOnlyWhatTheObjectHas) {
  engine::World world;
  engine::Canvas& canvas = engine::Canvas::Create(world, "Canvas");
  engine::GameObject& buy = uitest::Box(canvas.gameObject(), "Buy", {0.0001f, 0}, {200, 100});
  buy.GetComponent<engine::Image>()->SetSprite("button_green");
  buy.AddComponent<engine::Button>();
  // The button itself stays enabled; the group's flag alone must make it report false.
  buy.AddComponent<engine::CanvasGroup>().SetInteractable(false);
  const auto state = engine::UiState::Of(buy);
  // The corner is 540 - 100 = 440 and 960 - 50 = 910.
  EXPECT_EQ(state["rect"], (nlohmann::json{440, 910, 200, 100}));  // float noise rounded away
  EXPECT_EQ(state["image"]["sprite"], "button_green");
  EXPECT_EQ(state["button"]["interactable"], false);
  EXPECT_FALSE(state.contains("text"));
  engine::GameObject& label = world.CreateObject("Label", &buy);
  label.AddComponent<engine::RectTransform>();
  auto& text = label.AddComponent<engine::Text>();
  text.SetText("<color=red>$</color>10");
  // The text is reported as shown, without its tags.
  EXPECT_EQ(engine::UiState::Of(label)["text"]["text"], "$10");
  EXPECT_EQ(engine::UiState::Of(world.CreateObject("Empty")), nlohmann::json::object());
}

}  // namespace
