/*
 * Checks how kit texts size themselves and follow the language. Each test puts a text into a box
 * of known size and reads back the font size, the lines or the wording. Language changes are
 * followed by a frame before the text is read.
 */
#include <gtest/gtest.h>

#include "engine/services/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/scene/kit/KitLayout.h"
#include "game/scene/kit/KitText.h"
#include "tests/game/support/GameWorld.h"

namespace {

class KitTextTest : public ::testing::Test {
 protected:
  engine::GameObject& Box(float width, float height) {
    engine::GameObject& box = kit::Node(canvas.gameObject(), "Box");
    kit::Place(box, kit::kCenter, {0, 0}, {width, height});
    return box;
  }
  GameWorld g;
  // Declared after `g` because members are initialised in order and this one needs the world.
  engine::Canvas& canvas = engine::Canvas::Create(g.world, "Canvas");
};

TEST_F(KitTextTest, ShrinksUntilItFitsAndNoFurther) {
  engine::Text& fits = kit::AddPlainText(Box(600, 80), "Short", "Play", kit::TextStyle::Button);
  EXPECT_EQ(fits.fontSize(), 44.0f) << "a text that fits keeps the style's size";
  // The same long word goes into a box 520 wide and then one 40 wide: the first can be met by
  // shrinking, the second cannot.
  engine::Text& longer = kit::AddPlainText(Box(520, 80), "Long", "Benachrichtigungseinstellungen", kit::TextStyle::Button);
  EXPECT_LT(longer.fontSize(), 44.0f);
  EXPECT_TRUE(longer.gameObject().GetComponent<kit::KitText>()->Fits());
  // A box too small for the smallest size keeps the smallest size: shrinking stops where reading would.
  engine::Text& tiny = kit::AddPlainText(Box(40, 80), "Tiny", "Benachrichtigungseinstellungen", kit::TextStyle::Button);
  // 24 is the lower limit of the Button style, which starts from 44.
  EXPECT_EQ(tiny.fontSize(), 24.0f);
  EXPECT_FALSE(tiny.gameObject().GetComponent<kit::KitText>()->Fits());
}

TEST_F(KitTextTest, BodyTextWrapsBeforeItShrinks) {
  engine::Text& body = kit::AddPlainText(Box(500, 400), "Body", "one two three four five six seven eight nine ten",
                                         kit::TextStyle::Body);
  EXPECT_EQ(body.fontSize(), 38.0f);
  // More than one line at the full size of 38 shows that wrapping alone made the text fit.
  EXPECT_GT(body.Lines().size(), 1u);
}

TEST_F(KitTextTest, FollowsTheLanguageUntilAScreenWritesItsOwnText) {
  engine::Text& label = kit::AddText(Box(600, 80), "Label", "Invalid Email Address", kit::TextStyle::Caption);
  EXPECT_EQ(label.text(), engine::Localization::Of(g.world).Translate("Invalid Email Address"));
  // A copy, so it keeps the first wording when the label changes.
  const std::string english = label.text();
  engine::Localization::Of(g.world).SetCurrentLanguageCode("fr");
  g.Frame();
  EXPECT_EQ(label.text(), engine::Localization::Of(g.world).Translate("Invalid Email Address"));
  // Equality with Translate alone would also hold if nothing had been translated; the text must
  // really have changed.
  EXPECT_NE(label.text(), english);
  label.SetText("1.0.3");
  // The label goes through a frame with the new text before the language changes, as it would on a
  // real screen.
  g.Frame();
  engine::Localization::Of(g.world).SetCurrentLanguageCode("de");
  g.Frame();
  EXPECT_EQ(label.text(), "1.0.3");
}

}  // namespace
