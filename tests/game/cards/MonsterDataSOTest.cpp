/*
 * Checks the monster catalogue from three sides: the shipped content, the reader that parses it,
 * and the InventoryBase component that holds it. The shipped file must list the monsters in enum
 * order, because lookups rely on that position. The reader is given copies of the same file with
 * one fault each and must refuse them with a reason. The last tests cover a catalogue that cannot
 * be loaded and a second InventoryBase in the same world.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "game/cards/InventoryBase.h"
#include "tests/game/cards/CardsWorld.h"

namespace {

// Returns the raw text, so a test can parse and alter the document itself before handing it to the
// reader.
std::string ReadCatalogueText() {
  std::ifstream in(LUMEN_SOURCE_DIR "/content/catalogue/monsters.json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(MonsterData_SO, TheShippedCatalogueHoldsEveryMonsterInOrder) {
  CardsWorld g;
  const MonsterData_SO& catalogue = InventoryBase::Catalogue();
  ASSERT_EQ(catalogue.ShownCount(), kMonsterTypeCount);
  // The extra entry is index 0, kept for None, so a monster's enum value is also its index in this
  // list.
  ASSERT_EQ(catalogue.m_DataList.size(), static_cast<size_t>(kMonsterTypeCount) + 1);
  for (int i = 1; i <= kMonsterTypeCount; ++i) {
    // The shown list has no entry for None and therefore starts one lower: type 1 is at index 0
    // here but at index 1 in the data list.
    EXPECT_EQ(catalogue.m_ShownMonsterList[static_cast<size_t>(i - 1)], static_cast<EMonsterType>(i));
    EXPECT_EQ(catalogue.m_DataList[static_cast<size_t>(i)].MonsterType, static_cast<EMonsterType>(i));
  }
  const MonsterData* elder = InventoryBase::GetMonsterData(EMonsterType::x10DD);
  ASSERT_NE(elder, nullptr);
  EXPECT_EQ(elder->Name, "x10DD");
  EXPECT_EQ(elder->Rarity, ERarity::Legendary);
  EXPECT_EQ(elder->ElementIndex, EElementIndex::Ground);  // family 10 mod 6
  EXPECT_EQ(InventoryBase::GetMonsterIconSprite(EMonsterType::x10DD), "monster_x10DD");
  EXPECT_EQ(InventoryBase::GetMonsterData(EMonsterType::x0A)->NextEvolution, EMonsterType::x0B);
  // None has a slot in the list, yet a lookup treats it as no monster. Both ends of the enum give
  // null, and the icon lookup gives an empty name, so callers need to check for null before using
  // an entry.
  EXPECT_EQ(InventoryBase::GetMonsterData(EMonsterType::None), nullptr);
  EXPECT_EQ(InventoryBase::GetMonsterData(EMonsterType::MAX), nullptr);
  EXPECT_EQ(InventoryBase::GetMonsterIconSprite(EMonsterType::None), "");
}

TEST(MonsterData_SO, EveryPackLimitHoldsACommon) {
  CardsWorld g;
  // Each limit stands for a pool made of the first so many types. A pool without a common could
  // not fill a slot that has to be common.
  for (const int limit : {20, 40, 60, kMonsterTypeCount}) {
    bool found = false;
    for (int i = 1; i <= limit; ++i)
      found = found || CardsWorld::RarityOf(static_cast<EMonsterType>(i)) == ERarity::Common;
    EXPECT_TRUE(found) << "limit " << limit;
  }
}

// Each case breaks one thing in the shipped document; the reader must refuse it and say what is wrong.
struct Breakage {
  const char* what;
  // A plain function pointer is enough because the lambdas below capture nothing; each one edits
  // the document it is handed in place.
  void (*apply)(nlohmann::json&);
  // Only part of the message has to match, so its wording may change as long as it still names the
  // entry or field at fault.
  const char* reason;
};

// Array positions count from 0 and the messages count from 1, so breaking ["monsters"][4] must be
// reported as "monster entry 5". The document's array has no entry for None: position 0 is already
// type 1.
const Breakage kBreakages[] = {
    {"a rarity that does not exist", [](nlohmann::json& d) { d["monsters"][4]["Rarity"] = "Mythic"; },
     "monster entry 5: Rarity"},
    {"an entry out of enum order", [](nlohmann::json& d) { d["monsters"][7]["MonsterType"] = 9; },
     "monster entry 8: MonsterType"},
    {"a name of another type", [](nlohmann::json& d) { d["monsters"][0]["Name"] = "x0B"; }, "monster entry 1: Name"},
    {"no element", [](nlohmann::json& d) { d["monsters"][2]["ElementIndex"] = "None"; }, "ElementIndex"},
    {"a negative printed number", [](nlohmann::json& d) { d["monsters"][3]["HP"] = -5; }, "HP"},
    {"a printed number that is text", [](nlohmann::json& d) { d["monsters"][3]["ATK"] = "12"; }, "ATK"},
    {"an unknown evolution", [](nlohmann::json& d) { d["monsters"][0]["NextEvolution"] = "x99Z"; }, "NextEvolution"},
    {"a missing display name", [](nlohmann::json& d) { d["monsters"][0].erase("DisplayName"); }, "DisplayName"},
    {"a shown list out of order",
     [](nlohmann::json& d) { std::swap(d["shownMonsterList"][0], d["shownMonsterList"][1]); },
     "shownMonsterList entry 1"},
    {"a shown list longer than the catalogue", [](nlohmann::json& d) { d["monsters"].erase(188); }, "shownMonsterList"},
    {"a wrong MAX", [](nlohmann::json& d) { d["MAX"] = 191; }, "MAX"},
    {"an unknown format", [](nlohmann::json& d) { d["format"] = 2; }, "format"},
    {"too many monsters", [](nlohmann::json& d) { d["monsters"].push_back(d["monsters"][0]); }, "monsters must be"},
    {"not an object", [](nlohmann::json& d) { d = nlohmann::json::array(); }, "not a JSON object"},
};

TEST(MonsterData_SO, BrokenDocumentsAreRefusedWithAReason) {
  const nlohmann::json shipped = nlohmann::json::parse(ReadCatalogueText());
  std::string error;
  // The unbroken document has to pass first, after the same dump as the broken ones. Otherwise the
  // refusals below could come from the round trip and not from the fault under test.
  ASSERT_TRUE(MonsterData_SO::Parse(shipped.dump(), &error)) << error;
  for (const Breakage& b : kBreakages) {
    // Each case starts from a fresh copy, so faults do not pile up and the reason found belongs to
    // this one.
    nlohmann::json doc = shipped;
    b.apply(doc);
    // The text is cleared so that a reason left by the previous case cannot satisfy the search.
    error.clear();
    EXPECT_FALSE(MonsterData_SO::Parse(doc.dump(), &error)) << b.what;
    EXPECT_NE(error.find(b.reason), std::string::npos) << b.what << ": " << error;
  }
  // None of these is a JSON document: empty text, an object never closed, one cut off inside its
  // array, and bytes that are not valid UTF-8. Only some reason is required, as the parser's
  // wording is not fixed here.
  for (const char* text : {"", "{", "{\"format\": 1, \"MAX\": 190, \"monsters\": [", "\xff\xfe"}) {
    error.clear();
    EXPECT_FALSE(MonsterData_SO::Parse(text, &error)) << text;
    EXPECT_FALSE(error.empty());
  }
}

TEST(MonsterData_SO, ACatalogueThatCannotBeReadLeavesAnEmptyOneAndSaysWhy) {
  // The capture has to exist before the world and the inventory, or the message written during
  // loading would be missed.
  engine::LogCapture log;
  engine::WorldOptions options;
  // A plain GameWorld is used because CardsWorld sets the content folder to the real one.
  options.app.config["content_dir"] = LUMEN_BINARY_DIR "/no-such-content";
  GameWorld g(std::move(options));
  InventoryBase::Instance();
  EXPECT_EQ(InventoryBase::Catalogue().ShownCount(), 0);
  // With an empty list a valid type must still give null and not an index past the end.
  EXPECT_EQ(InventoryBase::GetMonsterData(EMonsterType::x0A), nullptr);
  EXPECT_TRUE(log.Contains("The card catalogue could not be loaded"));
}

TEST(InventoryBase, ALaterCopyRemovesItself) {
  CardsWorld g;
  InventoryBase* first = InventoryBase::Instance();
  engine::GameObject& other = g.world.CreateObject("SecondInventory");
  other.AddComponent<InventoryBase>();
  // The second component is added without complaint; the frame gives it time to notice the first
  // and remove itself.
  g.Frame();
  EXPECT_EQ(InventoryBase::Instance(), first);
  EXPECT_EQ(g.world.FindComponents<InventoryBase>().size(), 1u);
}

}  // namespace
