#include "game/scene/tutorial/TutorialSteps.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/services/Localization.h"
#include "game/screens/TutorialManager.h"
#include "tests/game/support/GameWorld.h"

namespace {

using Advance = TutorialStepData::Advance;

TEST(TutorialStepsTest, BadFilesAreRefusedWithTheReason) {
  struct Case {
    const char* json;
    const char* reason;
  };
  const Case cases[] = {
      {"[1, 2]", "not a JSON object"},
      {"{\"tutorials\": 3}", "no list of tutorials"},
      {"{\"tutorials\": [{\"steps\": [{\"advance\": \"button\"}]}]}", "a step has no term"},
      {"{\"tutorials\": [{\"steps\": [{\"term\": \"A\", \"advance\": \"dance\"}]}]}", "unknown advance 'dance'"},
      {"{\"tutorials\": [{\"steps\": [{\"term\": \"A\", \"advance\": \"time\"}]}]}", "needs seconds"},
      {"{\"tutorials\": [{\"steps\": [{\"term\": \"A\", \"advance\": \"time\", \"seconds\": -2}]}]}", "needs seconds"},
      {"{\"tutorials\": [{\"hidden\": [\"x\"], \"steps\": [{\"term\": \"A\", \"advance\": \"button\", \"unhide\": [1]}]}]}",
       "unhide names no hidden part"},
      {"{\"tutorials\": [{\"steps\": [{\"term\": \"A\", \"advance\": \"button\", \"bubble\": \"left\"}]}]}",
       "unknown bubble place 'left'"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(TutorialSteps::Parse(c.json, error)) << c.json;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << " gave: " << error;
  }
}

// The shipped first tutorial keeps the step meanings the resume rules rely on, and every part it hides comes back.
TEST(TutorialStepsTest, TheShippedTutorialKeepsTheIndexesTheResumeRulesNeed) {
  std::string error;
  const auto steps = TutorialSteps::Load(std::string(LUMEN_SOURCE_DIR) + "/content/tutorial/tutorial.json", error);
  ASSERT_TRUE(steps) << error;
  ASSERT_EQ(steps->tutorials.size(), 1u);
  const TutorialData& first = steps->tutorials[0];
  EXPECT_EQ(first.index, 0);
  const auto& s = first.steps;
  ASSERT_GT(s.size(), 20u);
  // 5 picks the pack; 6 to 14 take it from the buy to the cards taken, so a leaver buys it again at 5.
  EXPECT_EQ(s[TutorialManager::kPackStepsResumeAt].advance, Advance::SelectPack);
  std::set<Advance> packSteps;
  for (int i = TutorialManager::kFirstPackStep; i <= TutorialManager::kLastPackStep; ++i)
    packSteps.insert(s[static_cast<size_t>(i)].advance);
  EXPECT_TRUE(packSteps.contains(Advance::BuyPack));
  EXPECT_TRUE(packSteps.contains(Advance::FinalizeCardPack));
  EXPECT_EQ(s[TutorialManager::kLastPackStep].advance, Advance::FinishOpenPack);
  // 18 waits for the trade screen; 19 is on it, and a leaver comes back to 18.
  EXPECT_EQ(s[TutorialManager::kTradeStepResumeAt].advance, Advance::OpenTradeScreen);
  EXPECT_EQ(s[TutorialManager::kTradeStep].advance, Advance::SelectTradeCard);
  // The last step's own list is never applied (the tutorial ends instead): the others uncover everything.
  std::set<int> uncovered;
  for (size_t i = 0; i + 1 < s.size(); ++i) uncovered.insert(s[i].unhide.begin(), s[i].unhide.end());
  EXPECT_EQ(uncovered.size(), first.hidden.size());
  EXPECT_TRUE(s.back().unhide.empty());
  // Before the end the first session opens the album and hands out the daily gift.
  std::set<std::string> opened;
  for (const auto& step : s) opened.insert(step.openScreen);
  EXPECT_TRUE(opened.contains("album"));
  EXPECT_TRUE(opened.contains("dailyReward"));
  // The deal step lasts until the result panel is closed, so its bubble steps aside for that panel.
  EXPECT_EQ(s[TutorialManager::kTradeStep + 1].hideOver, "tradeResult");
  // Whatever a step waits for, the player can get past the name and the final step by a tap.
  EXPECT_EQ(s.back().advance, Advance::Button);
}

TEST(TutorialStepsTest, EveryStepTextIsWrittenInEveryLanguage) {
  std::string error;
  const auto steps = TutorialSteps::Load(std::string(LUMEN_SOURCE_DIR) + "/content/tutorial/tutorial.json", error);
  ASSERT_TRUE(steps) << error;
  std::set<std::string> terms{"Tutorial_Next"};
  for (const auto& step : steps->tutorials[0].steps) terms.insert(step.term);
  const char* codes[] = {"en", "fr", "de", "es", "zh-TW", "zh-CN", "ko", "ja", "pt", "it", "ru", "hi", "th", "ar", "nl"};
  const nlohmann::json english =
      nlohmann::json::parse(std::ifstream(std::string(LUMEN_SOURCE_DIR) + "/content/localization/tutorial/en.json"));
  for (const char* code : codes) {
    std::ifstream in(std::string(LUMEN_SOURCE_DIR) + "/content/localization/tutorial/" + code + ".json");
    ASSERT_TRUE(in) << code;
    const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(table.is_object()) << code;
    EXPECT_EQ(table.size(), terms.size()) << code;  // no term the steps do not use
    for (const std::string& term : terms) {
      const auto it = table.find(term);
      ASSERT_TRUE(it != table.end() && it->is_string() && !it->get<std::string>().empty()) << code << " " << term;
      if (std::string(code) != "en") {
        EXPECT_NE(*it, english[term]) << code << " " << term << " is not translated";
      }
    }
  }
}

TEST(TutorialStepsTest, TheGameShowsTheStepTextInThePlayersLanguage) {
  GameWorld g;
  // The area's own file is read after the language's: a tutorial term resolves in French.
  ASSERT_TRUE(engine::Localization::Of(g.world).SetCurrentLanguageCode("fr"));
  EXPECT_EQ(engine::Localization::Of(g.world).Translate("Tutorial_Next"), "Suivant");
}

}  // namespace
