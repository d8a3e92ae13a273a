/*
 * Loads the start scene, switches on every tutorial step, gathers the texts below the steps and
 * asks each one, language by language, whether it fits. The text pointers are collected once and
 * used for all languages, so the scene must stay loaded throughout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/services/Localization.h"
#include "game/scene/StartScene.h"
#include "game/scene/kit/KitText.h"
#include "game/screens/TutorialManager.h"
#include "game/screens/TutorialSubGroup.h"
#include "tests/window/WindowFixture.h"

namespace {

const char* const kLanguages[] = {"en", "fr", "de", "es", "zh-TW", "zh-CN", "ko", "ja", "pt", "it", "ru", "hi", "th", "ar", "nl"};

// Every step's words fit its bubble in every language, measured with the game's own fonts in the small window.
TEST(TutorialBubbleTexts, EveryStepFitsItsBubbleInEveryLanguage) {
  lumen_test::WindowWorld w{540, 960};
  ASSERT_TRUE(w.host) << w.error;
  RegisterGameScenes(w.world);
  w.world.LoadScene("Start");
  w.host->Frame();
  std::vector<kit::KitText*> texts;
  for (TutorialManager* tutorial : w.world.FindComponents<TutorialManager>()) {
    tutorial->m_ScreenGroup->SetActive(true);
    for (TutorialSubGroup* step : tutorial->m_SubGroupList) {
      step->gameObject().SetActive(true);
      // The added "/" keeps a step named "Step1" from also claiming texts under "Step10", and
      // leaves out a text on the step's own object.
      for (kit::KitText* text : w.world.FindComponents<kit::KitText>())
        if (text->gameObject().Path().starts_with(step->gameObject().Path() + "/")) texts.push_back(text);
    }
  }
  // Without this floor an empty list would let the loops below pass without checking anything.
  ASSERT_GT(texts.size(), 20u) << "the steps' texts were not found";
  for (const char* code : kLanguages) {
    engine::Localization::Of(w.world).SetCurrentLanguageCode(code);
    // The new language gets a frame, and each text a Refresh, before it is measured, so Fits
    // doesn't judge the previous language's words.
    w.host->Frame();
    for (kit::KitText* text : texts) {
      text->Refresh();
      EXPECT_TRUE(text->Fits()) << code << ": " << text->gameObject().Path();
    }
  }
}

}  // namespace
