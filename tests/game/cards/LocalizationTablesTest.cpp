/*
 * Checks the translation tables on disk for gaps and then checks some finished labels through the
 * game's own calls. The first tests read the JSON files directly, so they cover every listed
 * language without switching the game to it. The main folder has one table per language, and each
 * subfolder is an area with its own set, measured against its English table. The tests that need
 * monsters or composed labels build a CardsWorld, and the French fixture switches the language
 * before each of its tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/services/Localization.h"
#include "game/cards/CardKind.h"
#include "tests/game/cards/CardsWorld.h"

namespace {

const std::filesystem::path kFolder = LUMEN_SOURCE_DIR "/content/localization";

// The settings screen's languages.
const char* const kLanguages[] = {"en", "fr", "de", "es", "zh-TW", "zh-CN", "ko", "ja",
                                  "pt", "it", "ru", "hi", "th", "ar",    "nl"};

// What every language translates.
const char* const kTranslatedTerms[] = {
    "Basic",   "First Edition", "1st Edition", "Bronze Edition", "Silver Edition",      "Gold Edition",
    "Foil",    "Common",        "Rare",        "Channel",        "CHANNEL",             "Collection",
    "Champion Card", "Version", "Name can't be empty", "Name is too short", "Invalid Email Address"};

// Parsing runs with exceptions turned off, so a missing or malformed file yields a discarded value
// that is not an object. The callers' is_object checks turn that into a failure that names the
// file.
nlohmann::json ReadTableAt(const std::filesystem::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in, nullptr, false);
}

nlohmann::json ReadTable(const std::string& code) { return ReadTableAt(kFolder / (code + ".json")); }

TEST(LocalizationTables, EveryLanguageTranslatesEveryTranslatedTerm) {
  for (const char* code : kLanguages) {
    const nlohmann::json table = ReadTable(code);
    ASSERT_TRUE(table.is_object()) << code << ".json is not a JSON object";
    // This covers whatever the table contains, not only the terms listed above: an entry with an
    // empty or non-text value would leave a blank label on screen.
    for (const auto& [term, text] : table.items())
      EXPECT_TRUE(text.is_string() && !text.get<std::string>().empty()) << code << ": " << term;
    for (const char* term : kTranslatedTerms) EXPECT_TRUE(table.contains(term)) << code << " lacks \"" << term << "\"";
  }
  // Every term file, in the folder and in each area's subfolder, is one of the settings screen's languages.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kFolder)) {
    // The walk also visits directories and may meet other file types; only JSON files count as
    // tables.
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    // The file name without its extension is the language code, so "zh-TW.json" gives "zh-TW". A
    // misspelt code would otherwise be a table that no language choice loads.
    const std::string code = entry.path().stem().string();
    EXPECT_NE(std::find_if(std::begin(kLanguages), std::end(kLanguages), [&](const char* l) { return code == l; }),
              std::end(kLanguages))
        << entry.path() << " is a table for a language the settings screen does not offer";
    EXPECT_TRUE(ReadTableAt(entry.path()).is_object()) << entry.path() << " is not a JSON object";
  }
}

// An area's English table lists what its screens show; every language of that area says all of it (a term left
// out would show in English among translated texts).
TEST(LocalizationTables, EveryAreaTranslatesAllItsEnglishTerms) {
  for (const auto& area : std::filesystem::directory_iterator(kFolder)) {
    // This walk is not recursive: it looks only at direct children and skips the main tables that
    // lie beside the area folders.
    if (!area.is_directory()) continue;
    // The English table serves as the list of required terms. A term missing from it is therefore
    // not asked of the other languages either.
    const nlohmann::json english = ReadTableAt(area.path() / "en.json");
    ASSERT_TRUE(english.is_object()) << area.path();
    for (const char* code : kLanguages) {
      const nlohmann::json table = ReadTableAt(area.path() / (std::string(code) + ".json"));
      ASSERT_TRUE(table.is_object()) << area.path() << " has no table for " << code;
      // Only the presence of the key is checked here, not its text, and a language may have
      // additional terms without failing.
      for (const auto& [term, text] : english.items())
        EXPECT_TRUE(table.contains(term)) << area.path().filename() << "/" << code << " lacks \"" << term << "\"";
    }
  }
}

TEST(LocalizationTables, EnglishNamesEveryMonster) {
  CardsWorld g;
  const nlohmann::json en = ReadTable("en");
  for (const MonsterData& entry : InventoryBase::Catalogue().m_DataList) {
    // The data list also contains an entry for None, which has no name to translate.
    if (entry.MonsterType == EMonsterType::None) continue;
    // The display name is the key of the table. The check must stop the test when the key is
    // missing, since the next line indexes a const JSON object, which is undefined for an absent
    // key.
    ASSERT_TRUE(en.contains(entry.DisplayName)) << entry.Name;
    EXPECT_FALSE(en[entry.DisplayName].get<std::string>().empty()) << entry.Name;
  }
}

// The labels through the game's translation call, in a second language.
class CardLabelsInFrench : public ::testing::Test {
 protected:
  // The fixture's world is a member and so already exists when SetUp runs. If the language cannot
  // be set, the test body is skipped, because English labels would fail each comparison.
  void SetUp() override { ASSERT_TRUE(engine::Localization::Current().SetCurrentLanguageCode("fr")); }
  CardsWorld g;
};

TEST_F(CardLabelsInFrench, BorderRarityAndFullLabels) {
  // The value named Silver is labelled as bronze, in French as in English.
  EXPECT_EQ(CardKind::GetCardBorderName(ECardBorderType::Silver), "Édition bronze");
  EXPECT_EQ(CardKind::GetCardBorderName(ECardBorderType::FullArt), "GX");
  // "Rare" is spelt alike in both languages and would also pass without a translation; "Commune"
  // below shows that the table is really used.
  EXPECT_EQ(CardKind::GetRarityName(ERarity::Rare), "Rare");
  EXPECT_EQ(CardKind::GetRarityName(ERarity::Common), "Commune");
  EXPECT_EQ(CardKind::GetRarityName(ERarity::Epic), "Super Rare");
  // The full label joins border, rarity and foil word in that order. Gold gives "Édition argent",
  // x0C is epic and gives "Super Rare", and the foil flag adds "Holo".
  EXPECT_EQ(CardKind::GetFullCardTypeName(EMonsterType::x0C, ECardBorderType::Gold, true),
            "Édition argent Super Rare Holo");
  // The full label spells the edition out, while the card face uses the short "1re édition"; the
  // two come from separate terms. Without foil nothing follows the rarity.
  EXPECT_EQ(CardKind::GetFullCardTypeName(EMonsterType::x0D, ECardBorderType::FirstEdition, false),
            "Première édition Ultra Rare");
  // Monster names have no French entry and stay English.
  EXPECT_EQ(InventoryBase::GetMonsterData(EMonsterType::x0A)->GetName(), "Cinderpup");
}

}  // namespace
