#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Canvas;
using engine::GameObject;
using engine::Text;
using engine::World;

struct TextScene {
  World world;
  Canvas& canvas = Canvas::Create(world, "Canvas");
  GameObject& obj = uitest::Box(canvas.gameObject(), "Label", {0, 0}, {100, 100});
  Text& text = obj.AddComponent<Text>();
};

std::vector<std::string> LineTexts(const Text& text) {
  std::vector<std::string> out;
  for (const auto& line : text.Lines()) {
    std::string s;
    for (const auto& run : line.runs) s += run.text;
    out.push_back(s);
  }
  return out;
}

TEST(Text, RenderedWidthCountsEachRunAtItsSize) {
  TextScene s;
  s.text.SetFontSize(40);
  s.text.SetText("<size=20>ab</size>cd");
  EXPECT_FLOAT_EQ(s.text.PreferredWidth(), 2 * 10 + 2 * 20);  // the headless metric: half the size per glyph
  s.text.SetText("\xE2\x82\xAC" "1");  // a euro sign is one glyph however many bytes
  EXPECT_FLOAT_EQ(s.text.PreferredWidth(), 40);
  s.text.SetRichText(false);
  s.text.SetText("<b>");
  EXPECT_FLOAT_EQ(s.text.PreferredWidth(), 60);
}

TEST(Text, WrapsBetweenWordsAtTheRectWidth) {
  TextScene s;
  s.text.SetFontSize(20);  // 10 units a glyph, 100 wide
  s.text.SetText("hello world again\nx");
  EXPECT_EQ(LineTexts(s.text), (std::vector<std::string>{"hello", "world", "again", "x"}));
  s.text.SetText("hi there");
  EXPECT_EQ(LineTexts(s.text), (std::vector<std::string>{"hi there"}));
  s.text.SetText("unbreakableword ok");  // too long for a line: it gets one to itself
  EXPECT_EQ(LineTexts(s.text), (std::vector<std::string>{"unbreakableword", "ok"}));
  s.text.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  s.text.SetText("hello world again");
  EXPECT_EQ(LineTexts(s.text), (std::vector<std::string>{"hello world again"}));
  EXPECT_FLOAT_EQ(s.text.Lines()[0].width, 170);
}

TEST(Text, ScriptsWithoutSpacesBreakBetweenCharacters) {
  TextScene s;
  s.text.SetFontSize(40);  // 20 units a glyph: five fit in the 100-wide rect
  s.text.SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
  s.text.SetText("\u4eca\u65e5\u306f\u3044\u3044\u5929\u6c17\u3067\u3059");  // nine characters, no spaces
  EXPECT_EQ(LineTexts(s.text),
            (std::vector<std::string>{"\u4eca\u65e5\u306f\u3044\u3044", "\u5929\u6c17\u3067\u3059"}));
  s.text.SetText("\u0e01\u0e34\u0e19\u0e02\u0e49\u0e32\u0e27\u0e22\u0e31\u0e07");  // Thai: marks stay on their letter
  for (const std::string& line : LineTexts(s.text)) EXPECT_NE(line.substr(0, 3), "\u0e34");
  EXPECT_EQ(LineTexts(s.text)[0], "\u0e01\u0e34\u0e19\u0e02\u0e49");  // the metric counts each mark as a glyph
  s.text.SetText("GG \u592a\u68d2\u4e86!");  // Latin words still stay whole
  EXPECT_EQ(LineTexts(s.text), (std::vector<std::string>{"GG \u592a\u68d2", "\u4e86!"}));
}

TEST(Text, WrappingLosesNothingButTheSpacesAtBreaks) {
  const std::vector<std::string> parts{"a", "word", " ", "  ", "\n", "\u4eca", "\u0e01", "\u0e34", "\xff", "\xe4\xbb",
                                       "<color=red>", "</color>", "<size=60>", "</size>", "longerwordthanaline"};
  std::mt19937 rng(11);
  TextScene s;
  s.text.SetFontSize(20);
  s.text.SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
  auto nonSpace = [](const std::string& t) {
    std::string out;
    for (char c : t)
      if (c != ' ' && c != '\n') out += c;
    return out;
  };
  for (int i = 0; i < 2000; ++i) {
    std::string source;
    for (int k = static_cast<int>(rng() % 14); k > 0; --k) source += parts[rng() % parts.size()];
    s.text.SetText(source);
    std::string laidOut;
    for (const auto& line : s.text.Lines()) {
      std::string lineText;
      for (const auto& run : line.runs) lineText += run.text;
      laidOut += lineText;
      // Spaces that end a line draw nothing; without them a line passes the width only when it holds a single
      // piece that is wider by itself (after the spaces that open the line).
      float trailing = 0.0f;
      for (auto run = line.runs.rbegin(); run != line.runs.rend(); ++run) {
        const size_t kept = run->text.find_last_not_of(' ');
        trailing += static_cast<float>(run->text.size() - (kept == std::string::npos ? 0 : kept + 1)) * run->size / 2;
        if (kept != std::string::npos) break;
      }
      const size_t first = lineText.find_first_not_of(' '), last = lineText.find_last_not_of(' ');
      if (line.width - trailing > 100.0f && first != std::string::npos) {
        EXPECT_EQ(lineText.substr(first, last - first + 1).find(' '), std::string::npos) << "[" << lineText << "]";
      }
    }
    EXPECT_EQ(nonSpace(laidOut), nonSpace(s.text.PlainText())) << source;
  }
}

TEST(Text, VerticalTruncationKeepsTheLinesThatFit) {
  TextScene s;
  s.text.SetFontSize(40);  // a line is 40 tall, the rect 100
  s.text.SetText("a\nb\nc\nd");
  EXPECT_EQ(LineTexts(s.text), (std::vector<std::string>{"a", "b"}));
  EXPECT_FLOAT_EQ(s.text.PreferredHeight(), 160);
  s.text.SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
  EXPECT_EQ(s.text.Lines().size(), 4u);
}

TEST(Text, StylesSurviveWrapping) {
  TextScene s;
  s.text.SetFontSize(20);
  s.text.SetText("<color=red>red words</color> plain");
  const auto lines = s.text.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].runs.size(), 1u);
  EXPECT_EQ(lines[0].runs[0].color, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(lines[1].runs.back().text, "plain");
}

TEST(Text, AnInstalledMeasurerDecidesTheWidth) {
  struct Wide final : engine::TextMeasurer {
    float Width(std::string_view utf8, float size) const override { return static_cast<float>(utf8.size()) * size; }
    float LineHeight(float size) const override { return size * 1.5f; }
  };
  TextScene s;
  s.text.SetFontSize(10);
  s.text.SetText("abc");
  EXPECT_FLOAT_EQ(s.text.PreferredWidth(), 15);  // measured (and kept) with the headless metric first
  engine::TextMeasurer::Install(s.world, std::make_shared<Wide>());
  EXPECT_FLOAT_EQ(s.text.PreferredWidth(), 30);
  EXPECT_FLOAT_EQ(s.text.PreferredHeight(), 15);
  World other;  // another world keeps the headless metric
  EXPECT_FLOAT_EQ(engine::TextMeasurer::For(other).Width("abc", 10), 15);
}

}  // namespace
