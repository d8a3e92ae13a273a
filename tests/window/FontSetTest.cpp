#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include <SDL_ttf.h>

#include "engine/sdl/FontSet.h"
#include "engine/sdl/TtfTextMeasurer.h"

namespace {

using engine::sdl::FontSet;

class Fonts : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(fonts) << error; }
  // The role of the face each segment of a text is drawn with.
  std::vector<std::string> Roles(std::string_view text) const {
    std::vector<std::string> roles;
    for (const auto& s : fonts->Split(text, 0)) roles.push_back(fonts->faces()[static_cast<size_t>(s.face)].role);
    return roles;
  }
  std::string error;
  std::shared_ptr<FontSet> fonts = FontSet::Open({}, error);
};

TEST_F(Fonts, EachScriptIsDrawnByAFaceThatHasIt) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Roles("Cinderpup 1794"), V{"latin"});
  EXPECT_EQ(Roles("การ์ด Gold"), (V{"thai", "latin"}));  // the space stays with the Thai run
  EXPECT_EQ(Roles("कार्ड"), V{"devanagari"});
  EXPECT_EQ(Roles("بطاقة"), V{"arabic"});
  EXPECT_EQ(Roles("شهرة 1794"), (V{"arabic", "latin"}));  // digits run left to right, out of the Arabic run
  EXPECT_TRUE(FontSet::StartsRightToLeft("شهرة 1794"));
  EXPECT_FALSE(FontSet::StartsRightToLeft("1794 Gold شهرة"));
  const bool hasCjk = std::any_of(fonts->faces().begin(), fonts->faces().end(),
                                  [](const engine::sdl::FontFace& f) { return f.role == "cjk"; });
  if (hasCjk) {
    EXPECT_EQ(Roles("カード"), V{"cjk"});
  }
}

TEST_F(Fonts, MeasuresWithTheRealFace) {
  const engine::sdl::TtfTextMeasurer measurer(fonts);
  const float narrow = measurer.Width("iiii", 40), wide = measurer.Width("WWWW", 40);
  EXPECT_GT(wide, narrow * 2);  // proportional, unlike the headless metric
  EXPECT_NEAR(measurer.Width("Lumen", 80), 2 * measurer.Width("Lumen", 40), 3.0f);
  EXPECT_GT(measurer.LineHeight(40), 40.0f);
  EXPECT_EQ(measurer.Width("", 40), 0.0f);
  // Bold is measured in the bold face it is drawn in, so a bold title shrinks enough to stay in its box.
  EXPECT_GT(measurer.WidthIn("While you were away", 64, "Bold"), measurer.Width("While you were away", 64) * 1.03f);
  EXPECT_EQ(measurer.WidthIn("Lumen", 40, ""), measurer.Width("Lumen", 40));
}

TEST_F(Fonts, BrokenUtf8DoesNotStopTheText) {
  const auto segments = fonts->Split("ab\xff\xfe" "cd", 0);
  std::string joined;
  for (const auto& s : segments) joined += s.text;
  EXPECT_EQ(joined, "ab\xff\xfe" "cd");
  EXPECT_GT(fonts->PixelWidth("ab\xff\xfe" "cd", 0, 20), fonts->PixelWidth("abcd", 0, 20));
}

TEST(FontLocation, AFolderWithoutFontsIsAClearError) {
  const auto empty = std::filesystem::temp_directory_path() / "lumen-no-fonts";
  std::filesystem::create_directories(empty);
  std::string error;
  EXPECT_EQ(FontSet::Open(empty, error), nullptr);
  EXPECT_NE(error.find("No font in"), std::string::npos) << error;
}

TEST(FontLocation, AFolderOfItsOwnIsUsed) {
  const auto folder = std::filesystem::temp_directory_path() / ("lumen-fonts-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", folder / "DejaVuSans.ttf",
                             std::filesystem::copy_options::overwrite_existing);
  std::string error;
  const auto fonts = FontSet::Open(folder, error);
  ASSERT_TRUE(fonts) << error;
  ASSERT_EQ(fonts->faces().size(), 1u);
  EXPECT_EQ(fonts->faces()[0].path.filename(), "DejaVuSans.ttf");
  std::filesystem::remove_all(folder);
}

}  // namespace
