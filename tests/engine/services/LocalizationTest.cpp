/*
 * Checks how a term is turned into text when tables are complete, partial, malformed or absent.
 * Lookup goes from the current language's own table to the tables of area subfolders, then to
 * English, and ends with the term itself. The fixture writes the JSON tables to disk before a test
 * asks for the Localization object.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/World.h"
#include "engine/services/Localization.h"

namespace {

// Each test gets its own World and three tables: a sound English one, a French one with an empty
// and a numeric value, and a German one that is valid JSON but an array instead of an object.
class LocalizationTest : public ::testing::Test {
 protected:
  LocalizationTest() {
    const auto folder = world.DataFolder() / "content" / "localization";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "en.json") << R"({"Version": "Version", "Invalid Email Address": "Invalid Email Address",
                                            "Only English": "Only English"})";
    std::ofstream(folder / "fr.json") << R"({"Version": "Version FR", "Invalid Email Address": "", "Count": 3})";
    std::ofstream(folder / "de.json") << R"(["not", "a", "table"])";
    world.App().config["content_dir"] = (world.DataFolder() / "content").string();
  }
  // Declared below the constructor but built before its body runs, so the body can already use it.
  engine::World world;
};

TEST_F(LocalizationTest, FallsBackToEnglishThenToTheTerm) {
  auto& loc = engine::Localization::Of(world);
  ASSERT_TRUE(loc.SetCurrentLanguageCode("fr"));
  struct Case {
    const char* term;
    const char* text;
  };
  const Case cases[] = {
      {"Version", "Version FR"},                          // translated
      {"Only English", "Only English"},                   // missing in French
      {"Invalid Email Address", "Invalid Email Address"}, // empty in French
      {"Count", "Count"},                                 // not a text
      {"Never Written", "Never Written"},                 // nowhere
  };
  for (const auto& c : cases) EXPECT_EQ(loc.Translate(c.term), c.text) << c.term;
}

TEST_F(LocalizationTest, EachAreaFolderAddsItsOwnTerms) {
  const auto folder = world.DataFolder() / "content" / "localization";
  std::filesystem::create_directories(folder / "menus");
  // "Version" is repeated here with another text, so the test would notice an area table
  // overriding the main one.
  std::ofstream(folder / "menus" / "en.json") << R"({"Settings": "Settings", "Version": "Area Version"})";
  std::ofstream(folder / "menus" / "fr.json") << R"({"Settings": "Paramètres"})";
  auto& loc = engine::Localization::Of(world);
  ASSERT_TRUE(loc.SetCurrentLanguageCode("fr"));
  EXPECT_EQ(loc.Translate("Settings"), "Paramètres");
  EXPECT_EQ(loc.Translate("Version"), "Version FR");  // the language's own table comes first
  // Accepted although no table exists for it: the call judges the form of the code, not whether a
  // file is there.
  ASSERT_TRUE(loc.SetCurrentLanguageCode("ja"));
  EXPECT_EQ(loc.Translate("Settings"), "Settings");  // no Japanese file: English of the area
}

TEST_F(LocalizationTest, AMissingOrBrokenTableFallsBack) {
  auto& loc = engine::Localization::Of(world);
  // One table has the wrong shape and the other does not exist; both end up at English.
  for (const char* code : {"de", "ja"}) {
    ASSERT_TRUE(loc.SetCurrentLanguageCode(code));
    EXPECT_EQ(loc.Translate("Only English"), "Only English") << code;
  }
  world.App().config.erase("content_dir");
  engine::World bare;
  EXPECT_EQ(engine::Localization::Of(bare).Translate("Version"), "Version");
}

TEST_F(LocalizationTest, CodesCannotLeaveTheFolderAndRightToLeftFollowsTheLanguage) {
  auto& loc = engine::Localization::Of(world);
  // Slashes, dots, an empty code and a single letter are all refused, and a refusal leaves the
  // current language as it was.
  for (const char* bad : {"../en", "en/x", "", "e", "fr.json"}) EXPECT_FALSE(loc.SetCurrentLanguageCode(bad)) << bad;
  EXPECT_EQ(loc.CurrentLanguageCode(), "en");
  ASSERT_TRUE(loc.SetCurrentLanguageCode("ar"));
  EXPECT_TRUE(loc.IsRightToLeft());
  // A direction set by hand overrides the one that came with the language.
  loc.SetRightToLeft(false);
  EXPECT_FALSE(loc.IsRightToLeft());
  // A hyphen is allowed in a code, unlike a slash or a dot.
  ASSERT_TRUE(loc.SetCurrentLanguageCode("zh-TW"));
  EXPECT_FALSE(loc.IsRightToLeft());
}

}  // namespace
