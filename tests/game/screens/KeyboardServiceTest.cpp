/*
 * Runs text entry without a device. A request goes in through TouchKeyboardManager::StartInput,
 * the test types into the world's engine::Keyboard, and the result comes back as an event that a
 * listening component collects. Frames must run between ending the input and reading the answers.
 * The later tests check the bar that mirrors the typed text, first in a built scene and then
 * through its formatting function alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/Keyboard.h"
#include "game/core/CEventManager.h"
#include "game/core/events/InputEvents.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/scene/menus/KeyboardBarBuilder.h"
#include "game/screens/TouchKeyboardBar.h"
#include "game/screens/TouchKeyboardManager.h"
#include "tests/game/support/GameWorld.h"

namespace {

// Keeps the delivered texts in order, so a test can check how many answers came as well as what
// they said.
struct Answers : engine::Component {
  std::vector<std::string> texts;
  void OnEnable() override { CEventManager::AddListener(this, &Answers::On); }
  void OnDisable() override { CEventManager::RemoveListener(this, &Answers::On); }
  void On(const CEventPlayer_WaitForKeyboardInput& e) { texts.push_back(e.m_Text); }
};

class KeyboardServiceTest : public ::testing::Test {
 protected:
  engine::Keyboard& keyboard() { return engine::Keyboard::Of(g.world); }
  GameWorld g;
  // Declared after g because its initialiser creates an object in g.world, and members are
  // initialised in declaration order.
  Answers& answers = g.world.CreateObject("Answers").AddComponent<Answers>();
};

TEST_F(KeyboardServiceTest, OneKeyboardAtATime) {
  ASSERT_TRUE(TouchKeyboardManager::StartInput("Shop", 20, false, true));
  EXPECT_EQ(keyboard().text(), "Shop");
  EXPECT_FALSE(TouchKeyboardManager::StartInput("", 20, false, true));
  // The request was made with its last argument true, so the underscore comes back as a space:
  // "Shop" plus "_One" is delivered as "Shop One".
  keyboard().Type("_One");
  keyboard().Submit();
  g.Frame(3);
  ASSERT_EQ(answers.texts.size(), 1u);
  EXPECT_EQ(answers.texts[0], "Shop One");
  EXPECT_FALSE(TouchKeyboardManager::S().m_IsWaitingInput);
  EXPECT_TRUE(TouchKeyboardManager::StartInput("", 20, false, true)) << "idle again after the answer";
}

TEST_F(KeyboardServiceTest, CancelDeliversAnEmptyText) {
  ASSERT_TRUE(TouchKeyboardManager::StartInput("", 0, false, true));
  keyboard().Type("abc");
  keyboard().Cancel();
  g.Frame(3);
  ASSERT_EQ(answers.texts.size(), 1u);
  EXPECT_EQ(answers.texts[0], "");
}

TEST_F(KeyboardServiceTest, CheckOffKeepsTheCharactersAndTheLengthIsInLetters) {
  ASSERT_TRUE(TouchKeyboardManager::StartInput("", 50, false, false));
  keyboard().Type("a_b,c`d@lumen.example");
  // Losing the focus ends the input as submitting does: the text is delivered whole, where Cancel
  // delivers an empty one.
  keyboard().LoseFocus();
  g.Frame(3);
  ASSERT_EQ(answers.texts.size(), 1u);
  EXPECT_EQ(answers.texts[0], "a_b,c`d@lumen.example");
  // Each of these letters takes two bytes in UTF-8. A limit of 4 counted in bytes would leave only
  // "ÄÖ"; counted in letters it keeps "ÄÖÜä".
  EXPECT_EQ(TouchKeyboardManager::Finish("ÄÖÜäöü", 4, false), "ÄÖÜä");
  // A limit of 0 cuts nothing off.
  EXPECT_EQ(TouchKeyboardManager::Finish("a_b", 0, true), "a b");
}

}  // namespace

// The window's keyboard shows nothing of its own: the bar shows what is typed while it is open, and only then.
TEST_F(KeyboardServiceTest, TheBarShowsWhatIsTypedWhileTheKeyboardIsOpen) {
  BuildKeyboardBar(g.world);
  g.Frame(1);
  const engine::GameObject* bar = g.world.Find("KeyboardCanvas/KeyboardBar/Bar");
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->activeInHierarchy());
  ASSERT_TRUE(TouchKeyboardManager::StartInput("Moon", 20, false, true));
  keyboard().Type("lit");
  g.Frame(1);
  EXPECT_TRUE(bar->activeInHierarchy());
  const auto* typed = g.world.Find("KeyboardCanvas/KeyboardBar/Bar/Well/Field/Typed");
  ASSERT_NE(typed, nullptr);
  // The trailing bar is the caret, which belongs to the display only: the answer below is
  // "Moonlit" without it.
  EXPECT_EQ(typed->GetComponent<engine::Text>()->text(), "Moonlit|");
  keyboard().Submit();
  g.Frame(3);
  EXPECT_FALSE(bar->activeInHierarchy());
  ASSERT_EQ(answers.texts.size(), 1u);
  EXPECT_EQ(answers.texts[0], "Moonlit");
}

TEST(TouchKeyboardBar, HidesASecretAndKeepsTheCaretsPlace) {
  EXPECT_EQ(TouchKeyboardBar::Shown("ab", false, true), "ab|");
  // While the caret is blinked off, a space stands in for it.
  EXPECT_EQ(TouchKeyboardBar::Shown("ab", false, false), "ab ");
  EXPECT_EQ(TouchKeyboardBar::Shown("pä", true, true), "\xE2\x80\xA2\xE2\x80\xA2|");  // two letters, two dots
}
