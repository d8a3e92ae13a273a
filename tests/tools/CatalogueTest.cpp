/*
 * Checks the monster catalogue, a JSON document loaded once for the whole suite, largely against
 * rules that can be computed from a monster's name. A name is split into family number and stage
 * letters, from which the tests derive rarity, element and evolution. The remaining tests look
 * across entries: order, ranges of the printed numbers, naming, and the rarities found in the
 * leading part of the list that each pack pool covers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

namespace {

// The monster types in enum order, value 1 first.
const char* const kOrder =
    "x0A x0B x0C x0D x1A x1B x1C x1D x2A x2B x2C x2D x3A x3B x3C x3D x4A x4B x4C x4D x5A x5B x5C x5D x6A x6B x7A x7B "
    "x7C x7D x8A x8B x8C x8D x9A x9B x9C x9D x10A x10B x10C x10D x10DD x11A x11B x11C x11D x12A x12B x12C x12D x13A "
    "x13B x13C x13D x14A x15B x16B x17C x17D x18B x19D x20D x21A x21B x22A x22B x23B x23C x24A x24B x25A x25B x25C x25D "
    "x26A x26B x26C x27A x27B x27C x28C x29C x30D x31B x32A x32B x32C x32D x33B x33C x33D x34A x34B x34C x34D x35A x35B "
    "x35C x35D x36B x36C x37A x37B x37C x37D x38C x39C x39D x40C x40D x41A x41B x41C x41D x42C x42D x43D x44A x44B x44C "
    "x45A x46A x47B x48C x49B x50A x50B x51B x52B x53A x54A x55A x56B x56C x56D x57B x57C x58B x58C x59A x59B x60A x60B "
    "x60C x60D x61A x61B x61C x61D x62A x62B x62C x67A x67B x67C x67D x68A x68B x68C x68D x69A x69B x69C x69D x70A x70B "
    "x70C x70D x71A x71B x71C x71D x72A x72B x72C x72D x73B x73C x74A x74B x74C x74D x75A x75C x76C x76D x77D x78D";

// Position is the rank: stage letter A is index 0, Common, and D is index 3, Legendary.
const std::vector<std::string> kRarities{"Common", "Rare", "Epic", "Legendary"};
// Indexed by family % 6: families 0 and 6 are Fire, and family 10 is 10 % 6 = 4, Ground.
const std::vector<std::string> kElements{"Fire", "Grass", "Water", "Electric", "Ground", "Shadow"};

struct Parsed {
  int family;
  std::string stage;
};

Parsed Parse(const std::string& name) {
  static const std::regex re("x([0-9]+)([A-D]+)");
  std::smatch m;
  EXPECT_TRUE(std::regex_match(name, m, re)) << name;
  return {std::stoi(m[1]), m[2]};
}

// An unlisted rarity gives 4, the list's size, which is past the last valid index.
int RarityIndex(const std::string& rarity) {
  return static_cast<int>(std::find(kRarities.begin(), kRarities.end(), rarity) - kRarities.begin());
}

class CatalogueTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::ifstream in(std::string(LUMEN_SOURCE_DIR) + "/content/catalogue/monsters.json");
    ASSERT_TRUE(in) << "catalogue missing";
    doc_ = nlohmann::json::parse(in);
  }
  static const nlohmann::json& Monsters() { return doc_["monsters"]; }
  static nlohmann::json doc_;
};

nlohmann::json CatalogueTest::doc_;

TEST_F(CatalogueTest, EveryMonsterTypeOnceInEnumOrder) {
  std::istringstream order(kOrder);
  std::vector<std::string> expected{std::istream_iterator<std::string>(order), std::istream_iterator<std::string>()};
  ASSERT_EQ(expected.size(), 189u);
  ASSERT_EQ(Monsters().size(), expected.size());
  // One past the last type: 189 types starting at 1 end at 189.
  EXPECT_EQ(doc_["MAX"].get<int>(), 190);
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(Monsters()[i]["MonsterType"].get<int>(), static_cast<int>(i) + 1);
    EXPECT_EQ(Monsters()[i]["Name"].get<std::string>(), expected[i]);
  }
  EXPECT_EQ(doc_["shownMonsterList"].get<std::vector<std::string>>(), expected);
}

TEST_F(CatalogueTest, RarityFollowsTheLetterAndElementTheFamily) {
  for (const auto& m : Monsters()) {
    const std::string name = m["Name"];
    Parsed p = Parse(name);
    // For x2C this is 'C' - 'A' = 2, Epic; the two-letter stage DD is handled apart.
    const std::string expectedRarity = p.stage == "DD" ? "Legendary" : kRarities[static_cast<size_t>(p.stage[0] - 'A')];
    EXPECT_EQ(m["Rarity"].get<std::string>(), expectedRarity) << name;
    EXPECT_EQ(m["ElementIndex"].get<std::string>(), kElements[static_cast<size_t>(p.family % 6)]) << name;
    EXPECT_EQ(m["Family"].get<int>(), p.family) << name;
    EXPECT_EQ(m["Stage"].get<std::string>(), p.stage) << name;
  }
  // Index 42, so type 43, is the one two-letter stage in the list.
  EXPECT_EQ(Monsters()[42]["Name"], "x10DD");
  EXPECT_EQ(Monsters()[42]["Rarity"], "Legendary");
}

TEST_F(CatalogueTest, EvolutionsStayInTheFamilyAndStepToTheNextStage) {
  std::map<int, std::vector<std::string>> families;  // members in catalogue order
  for (const auto& m : Monsters()) families[m["Family"].get<int>()].push_back(m["Name"]);
  for (const auto& m : Monsters()) {
    const std::string name = m["Name"], next = m["NextEvolution"];
    const auto& members = families[m["Family"].get<int>()];
    // The expected successor is the next family member in catalogue order: x17C leads to x17D,
    // which ends with None.
    auto at = std::find(members.begin(), members.end(), name);
    if (at + 1 == members.end()) {
      EXPECT_EQ(next, "None") << name;
    } else {
      EXPECT_EQ(next, *(at + 1)) << name;
      // Compared as text, where "DD" comes after "D", so x10D may lead to x10DD.
      EXPECT_GT(Parse(next).stage, Parse(name).stage) << name;
    }
  }
}

TEST_F(CatalogueTest, PrintedNumbersGrowWithRarity) {
  for (const char* stat : {"HP", "ATK", "DEF"}) {
    // The lows start very high and the highs at -1, so the first monster of a rarity sets both.
    std::vector<int> low(4, 1 << 30), high(4, -1);
    for (const auto& m : Monsters()) {
      int r = RarityIndex(m["Rarity"]);
      int v = m[stat].get<int>();
      EXPECT_GT(v, 0) << m["Name"];
      low[static_cast<size_t>(r)] = std::min(low[static_cast<size_t>(r)], v);
      high[static_cast<size_t>(r)] = std::max(high[static_cast<size_t>(r)], v);
    }
    // The ranges may not even touch: the weakest of one rarity must beat the strongest of the
    // rarity below.
    for (size_t r = 1; r < 4; ++r) EXPECT_GT(low[r], high[r - 1]) << stat << " of " << kRarities[r];
  }
}

TEST_F(CatalogueTest, NamesAreUniqueAndFamiliesShareARoot) {
  std::set<std::string> names;
  std::map<int, std::vector<std::string>> families;
  for (const auto& m : Monsters()) {
    const std::string english = m["EnglishName"];
    EXPECT_TRUE(std::regex_match(english, std::regex("[A-Z][a-z]+( [A-Z][a-z]+)*"))) << english;
    EXPECT_EQ(m["DisplayName"].get<std::string>(), english);
    EXPECT_TRUE(names.insert(english).second) << "duplicate name " << english;
    // "Elder " has 6 characters and is dropped, so that an elder form is compared by the root
    // after it.
    families[m["Family"].get<int>()].push_back(english.rfind("Elder ", 0) == 0 ? english.substr(6) : english);
  }
  for (const auto& [family, members] : families) {
    // The root is the first three letters, taken from the family's first member.
    for (const std::string& n : members) EXPECT_EQ(n.substr(0, 3), members.front().substr(0, 3)) << "family " << family;
  }
}

// Every pack pool (catalogue entries 1..limit) must hold the rarities its packs can produce; the rolls fall
// back to common without another check, so every pool needs a common.
TEST_F(CatalogueTest, EveryPackPoolHoldsItsRarities) {
  struct Pool {
    size_t limit;
    std::vector<std::string> rarities;
  };
  // The check is one-sided: the first 20 entries reach x4D and so hold higher rarities too, but
  // only Common is demanded of them.
  const std::vector<Pool> pools{{20, {"Common"}},
                                {40, {"Common", "Rare"}},
                                {60, {"Common", "Rare", "Epic"}},
                                {Monsters().size(), {"Common", "Rare", "Epic", "Legendary"}}};
  for (const Pool& pool : pools) {
    std::set<std::string> present;
    // The limit is capped so that a shorter catalogue is not read past its end.
    for (size_t i = 0; i < std::min(pool.limit, Monsters().size()); ++i) present.insert(Monsters()[i]["Rarity"].get<std::string>());
    for (const std::string& r : pool.rarities) EXPECT_TRUE(present.count(r)) << r << " missing in entries 1.." << pool.limit;
  }
}

}  // namespace
