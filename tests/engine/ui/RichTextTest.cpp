/*
 * Feeds marked-up strings to the rich text parser and checks the runs of text, size and colour
 * that come out. Only well-formed, properly closed size and color tags change the style; anything
 * else must stay in the text as typed. Parse gives the styled runs and Strip just the visible
 * characters, so the later tests use Strip to check what is shown. The last test feeds both with
 * random tag fragments.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/ui/RichText.h"

namespace {

using engine::Color;
using engine::RichText;
using engine::TextRun;

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};

struct Case {
  const char* name;
  const char* source;
  std::vector<TextRun> runs;
};

TEST(RichText, ParsesTagsIntoRunsAndLeavesTheRestLiteral) {
  const Color grey = *Color::Parse("#AFAFAF");
  const Color yellow = *Color::Parse("#FFFC53");
  // The base style is size 40 in white. A percentage is taken of the size around the tag: 70% of
  // 40 is 28, while 200% inside a size of 10 is 20. Neighbouring text of one style comes back as a
  // single run, and empty input gives no runs.
  const Case cases[] = {
      {"plain", "hello", {{"hello", 40, kWhite}}},
      {"empty", "", {}},
      {"chat time prefix", "<size=70%><color=#AFAFAF>12:05</color></size> Bob: hi",
       {{"12:05", 28, grey}, {" Bob: hi", 40, kWhite}}},
      {"donation line", "<color=#FFFC53>Ann donated $5</color>", {{"Ann donated $5", 40, yellow}}},
      {"nested percent is of the enclosing size", "<size=10>a<size=200%>b</size>c</size>",
       {{"a", 10, kWhite}, {"b", 20, kWhite}, {"c", 10, kWhite}}},
      {"pixel size and quoted colour", "<size=12px><color=\"red\">q</color></size>", {{"q", 12, kRed}}},
      {"unknown tag", "<b>bold</b>", {{"<b>bold</b>", 40, kWhite}}},
      {"unclosed tag", "<size=50>open", {{"<size=50>open", 40, kWhite}}},
      {"stray close", "end</color>", {{"end</color>", 40, kWhite}}},
      {"bad colour", "<color=nonsense>x</color>", {{"<color=nonsense>x</color>", 40, kWhite}}},
      {"negative size", "<size=-4>x</size>", {{"<size=-4>x</size>", 40, kWhite}}},
      {"angle brackets as text", "a < b > c", {{"a < b > c", 40, kWhite}}},
      {"lone bracket before a tag", "<<size=5>x</size>", {{"<", 40, kWhite}, {"x", 5, kWhite}}},
      {"unclosed inner tag inside a closed pair", "<size=20><color=red>x</size>!",
       {{"<color=red>x", 20, kWhite}, {"!", 40, kWhite}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RichText::Parse(c.source, 40, kWhite), c.runs);
  }
}

TEST(RichText, LongInputsStayWhole) {
  // Each bracket could open a tag but none does, so they must join into one run without losing a
  // character.
  const std::string brackets(200000, '<');
  const auto runs = RichText::Parse(brackets, 40, kWhite);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text.size(), brackets.size());
  // A tag longer than any real one is text.
  const std::string padded = "<size=" + std::string(70, '0') + "9>x</size>";
  // The digits spell a plain 9, which would be a valid size, so it is the tag's length alone that
  // keeps it as text.
  EXPECT_EQ(RichText::Strip(padded), padded);
}

TEST(RichText, StripKeepsWhatIsShown) {
  // The three-digit colour form is accepted and its tags vanish, while the unknown tag stays
  // visible.
  EXPECT_EQ(RichText::Strip("<color=#FFF>$</color>12 <i>"), "$12 <i>");
}

TEST(RichText, ArbitraryInputNeverBreaksTheParser) {
  // Tag fragments shuffled at random: the parser must stay total and never invent characters.
  const std::vector<std::string> parts{"<", ">", "/", "size", "color", "=", "#F00", "70%", "12", "x", " ", "</size>",
                                       "<size=5>", "<color=red>", "</color>", "\"", "\xE2\x82\xAC"};
  // The fixed seed gives the same strings on each run, so a failure can be repeated; the source is
  // printed with it.
  std::mt19937 rng(7);
  for (int i = 0; i < 3000; ++i) {
    std::string source;
    // Between 0 and 11 fragments, so the empty string is covered too.
    const int n = static_cast<int>(rng() % 12);
    for (int k = 0; k < n; ++k) source += parts[rng() % parts.size()];
    const std::string shown = RichText::Strip(source);
    // Stripping may only remove bytes, so the result can't be longer than its source.
    EXPECT_LE(shown.size(), source.size()) << source;
    for (const TextRun& run : RichText::Parse(source, 30, kWhite)) {
      EXPECT_FALSE(run.text.empty()) << source;
      EXPECT_GE(run.size, 0.0f) << source;
    }
  }
}

}  // namespace
