/*
 * Feeds the name generator tiny word lists whose letters show where each piece came from, then
 * compares the shares seen over thousands of draws with the expected odds. The later tests check
 * the loaded asset's lists and the reasons the JSON parser gives for refusing input. Tests that
 * draw names or read the current asset keep a GameWorld alive for their whole body; the parser
 * test runs without one.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "game/cards/Text_SO.h"
#include "tests/game/support/GameWorld.h"

namespace {

// Name parts that show where each piece came from: "A" first words, "b" and "c" the words after them.
Text_SO Marked() {
  Text_SO asset;
  asset.m_RandomName1 = {"A"};
  asset.m_RandomName2 = {"b"};
  asset.m_RandomName3 = {"c"};
  return asset;
}

TEST(RandomName, WordCountsPrefixAndSuffixFollowTheirOdds) {
  GameWorld g;
  const Text_SO asset = Marked();
  constexpr int kNames = 40000;
  int words[4] = {};
  int prefixed = 0, suffixed = 0, fromSecondList = 0, trailing = 0;
  for (int i = 0; i < kNames; ++i) {
    const std::string name = asset.GetRandomName();
    // "A" is already upper case, so the capitalising measured in the next test cannot hide it. Its
    // position tells whether a prefix was drawn: 0 for none, 1 for a single character in front.
    const size_t first = name.find('A');
    ASSERT_NE(first, std::string::npos) << name;
    ASSERT_LE(first, 1u) << name;
    prefixed += first == 1;
    // Digits are stripped from the back to find where the words stop. For "Abc12" the size is 5
    // and end stops at 3, so extra is 3 - 0 - 1 = 2 trailing words.
    size_t end = name.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
    if (end < name.size()) {
      ++suffixed;
      ASSERT_LE(name.size() - end, 4u) << "a suffix from 0 to 9999: " << name;
    }
    const size_t extra = end - first - 1;
    // These bounds also keep the index into words valid, so entry 0 stays zero and is not compared
    // below.
    ASSERT_GE(extra, 1u) << name;
    ASSERT_LE(extra, 3u) << name;
    ++words[extra];
    for (size_t at = first + 1; at < end; ++at) {
      fromSecondList += name[at] == 'b';
      ++trailing;
    }
  }
  // With 40000 draws the standard deviation of a 6/8 share is about 0.002, so a tolerance of 0.01
  // leaves more than four of them before chance alone fails the test.
  EXPECT_NEAR(words[1] / double(kNames), 6.0 / 8, 0.01);
  EXPECT_NEAR(words[2] / double(kNames), 1.0 / 8, 0.01);
  EXPECT_NEAR(words[3] / double(kNames), 1.0 / 8, 0.01);
  EXPECT_NEAR(prefixed / double(kNames), 0.15, 0.01);
  // The factor takes off one draw in ten thousand that shows no digits. It moves the target only
  // from 0.15 to 0.149985, far less than the tolerance.
  EXPECT_NEAR(suffixed / double(kNames), 0.15 * 0.9999, 0.01);
  // The divisor is the number of trailing words, not names, because a name adds one to three of
  // them.
  EXPECT_NEAR(fromSecondList / double(trailing), 0.5, 0.01);
}

TEST(RandomName, ALowerCaseStartIsCapitalisedThreeTimesInTen) {
  GameWorld g;
  Text_SO asset;
  asset.m_RandomName1 = {"x"};
  asset.m_RandomName2 = {"y"};
  asset.m_RandomName3 = {"y"};
  int capitalised = 0;
  constexpr int kNames = 20000;
  for (int i = 0; i < kNames; ++i) {
    const std::string name = asset.GetRandomName();
    // std::isupper may return any non-zero value, so the comparison brings it down to 0 or 1
    // before it is added.
    capitalised += std::isupper(static_cast<unsigned char>(name.front())) != 0;
  }
  EXPECT_NEAR(capitalised / double(kNames), 0.3, 0.015);
}

TEST(RandomName, EmptyListsGiveAnEmptyNameUnlessASuffixIsDrawn) {
  GameWorld g;
  const Text_SO empty;
  for (int i = 0; i < 200; ++i) {
    const std::string name = empty.GetRandomName();
    // An empty name passes without a check. At a suffix rate of 15 percent, about 30 of the 200
    // names hold digits to look at.
    for (const char c : name) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c))) << name;
  }
}

TEST(RandomName, TheShippedAssetMakesNamesAndHasLinesForEveryPurpose) {
  GameWorld g;
  const Text_SO& asset = Text_SO::Current();
  EXPECT_FALSE(asset.m_RandomName1.empty());
  EXPECT_GE(asset.m_GenericTextList.size(), 250u) << "ten minutes of idle chatter without a repeat";
  for (const auto* list : {&asset.m_OpeningPackTextList, &asset.m_GetCertainBorderTextList, &asset.m_GetFoilTextList,
                           &asset.m_GetGreatPullTextList, &asset.m_GetGoodPullTextList, &asset.m_GetBadPullTextList,
                           &asset.m_ClosePackOpeningTextList})
    EXPECT_GE(list->size(), 20u);
  for (const std::string& line : asset.m_GetCertainBorderTextList)
    EXPECT_NE(line.find("YYYYY"), std::string::npos) << "a border line names the border: " << line;
  EXPECT_GE(asset.GetRandomName().size(), 3u);
}

TEST(TextAsset, MalformedFilesAreRefusedWithAReason) {
  struct Case {
    const char* json;
    const char* why;
  };
  // The outer braces are left out so that each variant can add its own Generic list. The three
  // name lists are empty on purpose: they are accepted that way, while Generic needs at least one
  // line.
  const std::string lists =
      R"("RandomName1":[],"RandomName2":[],"RandomName3":[],"OpeningPack":["a"],"GetCertainBorder":["a"],)"
      R"("GetFoil":["a"],"GetGreatPull":["a"],"GetGoodPull":["a"],"GetBadPull":["a"],"ClosePackOpening":["a"])";
  const std::string ok = "{" + lists + R"(,"Generic":["hi"]})";
  std::string error;
  EXPECT_TRUE(Text_SO::Parse(ok, &error).has_value()) << error;
  const std::string noGeneric = "{" + lists + "}";
  const std::string emptyGeneric = "{" + lists + R"(,"Generic":[]})";
  const std::string numberLine = "{" + lists + R"(,"Generic":[5]})";
  const std::string longLine = "{" + lists + R"(,"Generic":[")" + std::string(300, 'x') + R"("]})";
  // The cases only borrow the c_str() pointers, so the strings above must outlive this loop.
  for (const Case& c : {Case{"[1,2]", "not a JSON object"}, Case{"{", "not a JSON object"},
                        Case{noGeneric.c_str(), "Generic must be a list"},
                        Case{emptyGeneric.c_str(), "Generic needs at least one line"},
                        Case{numberLine.c_str(), "Generic lines must be texts"},
                        Case{longLine.c_str(), "Generic lines must be texts"}}) {
    // Several cases expect the same reason, so text left from the case before could satisfy the
    // search.
    error.clear();
    EXPECT_FALSE(Text_SO::Parse(c.json, &error).has_value()) << c.json;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
}

}  // namespace
