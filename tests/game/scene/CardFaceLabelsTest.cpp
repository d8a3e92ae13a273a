/*
 * Builds a gallery card on a canvas and takes it through fifteen languages, checking after each
 * switch that the three stat labels show the translated term and fit their boxes. The labels are
 * found by path, so renaming a node of the card breaks the lookup.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/scene/gallery/GalleryCardBuilder.h"
#include "game/scene/kit/KitText.h"
#include "tests/game/support/GameWorld.h"

namespace {

// The stat labels of the card face speak the player's language and stay inside their boxes in every one.
TEST(CardFaceLabels, StatLabelsAreTranslatedAndFitInEveryLanguage) {
  GameWorld g;
  engine::Canvas& canvas = engine::Canvas::Create(g.world, "Canvas");
  GalleryCardBuilder::Build(canvas.gameObject(), "Card");
  engine::Localization& localization = engine::Localization::Of(g.world);
  // The two arrays are paired by index: labels[1] must show terms[1].
  const char* const labels[] = {"Card/Front/Normal/NumberLabel", "Card/Front/Normal/Stat1Label",
                                "Card/Front/Normal/Stat2Label"};
  const char* const terms[] = {"HP", "ATK", "DEF"};
  for (const char* code : {"en", "fr", "de", "es", "zh-TW", "zh-CN", "ko", "ja", "pt", "it", "ru", "hi", "th", "ar", "nl"}) {
    ASSERT_TRUE(localization.SetCurrentLanguageCode(code));
    // The labels get a frame to take up the new language before they are read.
    g.Frame();
    for (int i = 0; i < 3; ++i) {
      const std::string path = std::string("Canvas/") + labels[i];
      engine::GameObject* label = g.world.Find(path);
      ASSERT_NE(label, nullptr) << path;
      const engine::Text& text = *label->GetComponent<engine::Text>();
      EXPECT_EQ(text.text(), localization.Translate(terms[i])) << code;
      const auto* fit = label->GetComponent<kit::KitText>();
      ASSERT_NE(fit, nullptr) << path << " is not a kit text";
      EXPECT_TRUE(fit->Fits()) << code << " " << terms[i] << " " << text.text();
    }
  }
  // The loop compares labels with Translate, which would still agree if both gave back the
  // untranslated term. A literal French text closes that gap.
  localization.SetCurrentLanguageCode("fr");
  g.Frame();
  EXPECT_EQ(g.world.Find("Canvas/Card/Front/Normal/NumberLabel")->GetComponent<engine::Text>()->text(), "PV");
}

}  // namespace
